#!/usr/bin/env bash
# Builds Tallyra and starts it on TEXTFILE, or on the bundled example.
#   scripts/run.sh [TEXTFILE]
# Without a display it says so and prints what Tallyra reads from the text.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYRA_BUILD_DIR:-$root/build}"
# Only what it may start: the tests and benchmarks are test.sh's to build.
bash "$root/scripts/build.sh" --target programs

file="${1:-$root/examples/receipts.txt}"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/bin/Tallyra" "$file"
fi
echo "画面がないため Tallyra のウィンドウを開けません (DISPLAY も WAYLAND_DISPLAY もありません)。"
echo "テキストの読み取り結果を表示します。"
exec "$build/tools/tallyra-cli" show "$file" --rows 15
