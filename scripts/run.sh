#!/usr/bin/env bash
# Builds Tallyra and starts it on TEXTFILE, or on the bundled example.
#   scripts/run.sh [TEXTFILE]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYRA_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"

file="${1:-$root/examples/receipts.txt}"

# Until the editor window lands, show what the parser reads from the text.
echo "Tallyra のウィンドウはまだありません。テキストの読み取り結果を表示します。"
exec "$build/tools/tallyra-cli" show "$file" --rows 15
