#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in an
# optimised build with warnings as errors, and in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
# Last, each fuzz target runs for a short fixed time (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0

for kind in release sanitize; do
  echo "== $kind build"
  bash scripts/build.sh "$kind"
  echo "== $kind tests"
  ctest --test-dir "build/$kind" --output-on-failure -j "$(nproc)"
done

echo "== fuzz"
bash scripts/fuzz.sh 15
