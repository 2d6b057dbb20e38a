#!/usr/bin/env bash
# fuzz.sh [SECONDS] [TARGET...]: builds the libFuzzer targets with clang in
# build/fuzz (AddressSanitizer and UndefinedBehaviorSanitizer on) and runs
# each for SECONDS (default 15), one after the other. Every target starts
# from its seed corpus in fuzz/TARGET/corpus (and the words in
# fuzz/TARGET/*.dict, if any) and keeps what it learns in
# build/fuzz/corpus/TARGET; an input that fails is written to
# build/fuzz/artifacts/TARGET/ and fails the script.
# Environment: JOBS (build jobs, default all cores), FUZZ_FLAGS (more
# libFuzzer flags, e.g. "-jobs=2 -workers=2").
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(settings_fuzz script_fuzz dialog_fuzz controller_fuzz)

# clang and its fuzzer runtime come from scripts/install-deps.sh.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>"$probe/err"; then
  cat "$probe/err" >&2 || true
  echo "fuzz.sh: clang++ with libFuzzer is missing; scripts/install-deps.sh installs clang and libclang-rt-14-dev" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRB_FUZZ=ON -DRB_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
status=0
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t" "build/fuzz/artifacts/$t"
  echo "== fuzz $t for ${seconds}s"
  dict=()
  for d in "fuzz/$t"/*.dict; do [ -e "$d" ] && dict=(-dict="$d"); done
  # shellcheck disable=SC2086
  if ! "build/fuzz/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/artifacts/$t/" "${dict[@]}" ${FUZZ_FLAGS:-} \
      "build/fuzz/corpus/$t" "fuzz/$t/corpus" >"build/fuzz/$t.log" 2>&1; then
    tail -n 60 "build/fuzz/$t.log" >&2
    echo "fuzz.sh: $t failed; the input is in build/fuzz/artifacts/$t/" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "build/fuzz/$t.log" | tr '\n' ' '
    echo
  fi
done
exit $status
