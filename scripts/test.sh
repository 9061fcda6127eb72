#!/usr/bin/env bash
# Builds Tallyra and runs every test. Exits non-zero when anything fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYRA_BUILD_DIR:-$root/build}"
# Warnings are errors here, so that a new one fails the run.
TALLYRA_CMAKE_OPTIONS="-DTALLYRA_WERROR=ON ${TALLYRA_CMAKE_OPTIONS:-}" bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
status=0
(cd "$build" && ctest --output-on-failure -j "${TALLYRA_JOBS:-$(nproc)}" --timeout 600) || status=1
# Formatting is checked too, after the tests, so that one unformatted line
# does not hide a failing test.
bash "$root/scripts/check-format.sh" || status=1
exit $status
