#!/usr/bin/env bash
# Times `tallyra-cli addin-totals` (the add-ins' reader and totals) against
# iconv on the receipt.dat of a generated household's receipts over ten years:
#   bench/addin_totals_vs_iconv.sh [RECEIPTS] [RUNS]
# Prints the fastest and the middle of RUNS whole-process times of each, and
# the peak memory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYRA_BUILD_DIR:-$root/build}"
receipts="${1:-1000000}"
runs="${2:-5}"
bash "$root/scripts/build.sh" --target tallyra-cli make-corpus >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bench/make-corpus" "$receipts" "$work/receipts.txt" --years 10
"$build/tools/tallyra-cli" export "$work/receipts.txt" -o "$work/receipt.dat"
echo "receipt.dat: $receipts receipts, $(wc -l < "$work/receipt.dat") lines, $(stat -c %s "$work/receipt.dat") bytes"

source "$root/bench/measure.sh"
measure iconv iconv -f CP932 -t UTF-8 "$work/receipt.dat"
measure addin-totals "$build/tools/tallyra-cli" addin-totals "$work/receipt.dat"
