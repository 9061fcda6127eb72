#!/usr/bin/env bash
# Builds the programs and installs them under PREFIX (default ~/.local):
#   scripts/install.sh [PREFIX]
# PREFIX/bin gets tallyra and tallyra-cli, PREFIX/lib/tallyra the programs,
# PREFIX/share the menu entry, icons, manual page and bash completion.
# An installed Tallyra keeps its files in ~/.local/share/tallyra.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYRA_BUILD_DIR:-$root/build}"
prefix="${1:-$HOME/.local}"
# The icons are rendered from their drawing while installing.
bash "$root/scripts/deps.sh" librsvg2-bin
bash "$root/scripts/build.sh" --target programs
cmake --install "$build" --prefix "$prefix"
echo "Tallyra は $prefix/bin/tallyra、tallyra-cli は $prefix/bin/tallyra-cli に入りました。"
