#!/usr/bin/env bash
# Configures and builds (Release, Ninja) into build/: everything, or the
# targets given (`--target programs`). Shared by run.sh and test.sh so that
# both use one build tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="${TALLYRA_BUILD_DIR:-$root/build}"
# TALLYRA_CMAKE_OPTIONS (test.sh: warnings as errors) is given to an existing
# build tree too, so that the tree takes it whoever configured it first.
options=(${TALLYRA_CMAKE_OPTIONS:-})
# ccache with paths taken relative to the tree, so that another clone of the
# same sources (CI's fresh folder) finds what this one compiled.
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
  export CCACHE_NOHASHDIR=true
  if ! grep -qs '^CMAKE_CXX_COMPILER_LAUNCHER:.*ccache' "$build/CMakeCache.txt"; then
    options=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${options[@]}")
  fi
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
elif [ "${#options[@]}" -gt 0 ]; then
  cmake -S "$root" -B "$build" "${options[@]}" >/dev/null
fi
jobs="${TALLYRA_JOBS:-$(nproc)}"
cmake --build "$build" -j "$jobs" "$@"
