#!/usr/bin/env bash
# Configures and builds everything (Release, Ninja) into build/.
# Shared by run.sh and test.sh so that both use one build tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="${TALLYRA_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
jobs="${TALLYRA_JOBS:-$(nproc)}"
cmake --build "$build" -j "$jobs" "$@"
