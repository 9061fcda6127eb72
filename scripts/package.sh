#!/usr/bin/env bash
# Builds the programs and makes the Debian package build/tallyra_VERSION_ARCH.deb
# (install it with `apt-get install ./build/tallyra_*.deb`).
#   scripts/package.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYRA_BUILD_DIR:-$root/build}"
# The icon renderer, and dpkg-shlibdeps to work out the libraries' packages.
bash "$root/scripts/deps.sh" librsvg2-bin dpkg-dev
bash "$root/scripts/build.sh" --target programs
(cd "$build" && cpack -G DEB)
ls "$build"/tallyra_*.deb
