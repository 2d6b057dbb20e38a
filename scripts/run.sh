#!/usr/bin/env bash
# Installs what is missing, builds the app and opens its window.
# Arguments are passed on to the app (for example --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release
exec build/release/recipe-browser "$@"
