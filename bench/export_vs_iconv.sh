#!/usr/bin/env bash
# Times tallyra-cli export against iconv on the same generated text:
#   bench/export_vs_iconv.sh [RECEIPTS] [RUNS]
# Prints the fastest and the middle of RUNS whole-process times of each, and
# the export's peak memory. Timings on a shared machine vary; the fastest run
# is the steadiest figure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TALLYRA_BUILD_DIR:-$root/build}"
receipts="${1:-100000}"
runs="${2:-11}"
bash "$root/scripts/build.sh" --target tallyra-cli make-corpus >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bench/make-corpus" "$receipts" "$work/receipts.txt"
echo "text: $receipts receipts, $(wc -l < "$work/receipts.txt") lines, $(stat -c %s "$work/receipts.txt") bytes"

source "$root/bench/measure.sh"
measure iconv iconv -f CP932 -t UTF-8 "$work/receipts.txt"
measure export "$build/tools/tallyra-cli" export "$work/receipts.txt" -o "$work/receipt.dat"
