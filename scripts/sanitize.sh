#!/usr/bin/env bash
# Builds everything with address and undefined-behaviour checks into
# build-sanitize/ and runs the whole test suite there. Too slow for every CI
# run (a full instrumented build on two cores), so it is run by hand:
#   scripts/sanitize.sh              # build with every core, ctest one test at a time
#   TALLYRA_JOBS=1 nice -n 10 scripts/sanitize.sh   # on a shared machine
# Any report fails its test: undefined behaviour stops the program
# (-fno-sanitize-recover), and so do memory errors and leaks. Leaks inside the
# system libraries Qt loads are suppressed in scripts/sanitize-lsan.supp, each
# with the reason.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYRA_SANITIZE_DIR:-$root/build-sanitize}"
jobs="${TALLYRA_JOBS:-$(nproc)}"

# g++ brings its own libasan and libubsan, so deps.sh has everything.
bash "$root/scripts/deps.sh"

flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
if [ ! -f "$build/build.ninja" ]; then
  # Tests are discovered when ctest runs, not while building, so that the
  # discovery runs under the same sanitizer options as the tests.
  CXX="${CXX:-g++}" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
    -DTALLYRA_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

log="$build/ctest.log"
cd "$build"
status=0
ctest --output-on-failure -j "${TALLYRA_TEST_JOBS:-1}" --timeout 1800 2>&1 | tee "$log" || status=1

# One line to paste: when, how many tests, what the checks reported.
findings=$(grep -cE '^(==[0-9]+==ERROR: (Address|Leak)Sanitizer|.*: runtime error: )' "$log" || true)
summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)
echo "== $(date +%F): ${summary:-no ctest summary}; sanitizer reports: $findings"
[ "$findings" -eq 0 ] || status=1
exit $status
