#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (and address and undefined
# behaviour checks) and runs each for SECONDS (default 60), one after the other.
#   bench/fuzz.sh [SECONDS] [TARGET ...]     # targets: parse settings receiptdat cp932 receipttext receiptlayout
#   TALLYRA_JOBS=1 nice -n 19 bench/fuzz.sh 600   # on a shared machine
# A crash leaves its input in build-fuzz/findings/; make it a regression test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(parse settings receiptdat cp932 receipttext receiptlayout)
bash "$root/scripts/deps.sh"
need=()
command -v clang++ >/dev/null || need+=(clang)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed' || need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

build="$root/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTALLYRA_FUZZ=ON -DTALLYRA_BUILD_TESTS=OFF -DTALLYRA_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "${TALLYRA_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do mkdir -p "$build/corpus/$target"; done
mkdir -p "$build/findings"
# Seed the parser with the example receipts, as UTF-16 after six settings bytes.
if [ -d "$build/corpus/parse" ] && [ -z "$(ls -A "$build/corpus/parse")" ]; then
  { printf '\x01\x02\x06\x00\x05\x00'; iconv -f CP932 -t UTF-16LE "$root/examples/receipts.txt"; } \
    > "$build/corpus/parse/example"
fi
# Seed the add-ins' reader with a few lines of an export, after four filter bytes.
if [ -d "$build/corpus/receiptdat" ] && [ -z "$(ls -A "$build/corpus/receiptdat")" ]; then
  { printf '\x3f\x09\x02\x01'
    printf '八百屋,2003/5/11,9:05,きゅうり,食品,100,\r\n魚屋,2003/5/1,24:30,鯵,,98.5,1\r\n,,,x,,1,\r\n' | iconv -f UTF-8 -t CP932; } \
    > "$build/corpus/receiptdat/example"
fi
# Seed the layout reader with a receipt's recognised lines, the store's line taller.
if [ -d "$build/corpus/receiptlayout" ] && [ -z "$(ls -A "$build/corpus/receiptlayout")" ]; then
  printf '\x02スーパーみどり\n2026年01月05日(月) 18:42\n※牛乳 ¥189\nきゅうり\n  2コ×単100  ¥200\n値引 ▲30\n小計 ¥359\n外税 ¥28\n合 計 ¥387\n' \
    > "$build/corpus/receiptlayout/example"
fi
# The decoder and the text file reader start from the example receipts as
# they lie on disk.
for target in cp932 receipttext; do
  if [ -d "$build/corpus/$target" ] && [ -z "$(ls -A "$build/corpus/$target")" ]; then
    cp "$root/examples/receipts.txt" "$build/corpus/$target/example"
  fi
done
status=0
for target in "${targets[@]}"; do
  echo "== fuzz_$target for ${seconds}s"
  # The seconds are wall time; the CPU the target had is what counts, so it
  # is printed after the run. A unit is stopped only after 60 s: on a busy
  # machine at a low priority a 10 s limit stopped inputs that take 0.4 s.
  TIMEFORMAT="fuzz_$target: %R s wall, %U s user, %S s system"
  time (ASAN_OPTIONS=detect_leaks=1 "$build/bench/fuzz/fuzz_$target" "$build/corpus/$target" \
    -max_total_time="$seconds" -max_len=65536 -timeout=60 -rss_limit_mb=4096 \
    -artifact_prefix="$build/findings/$target-" -print_final_stats=1 2>&1 | tail -n 12) || status=1
done
exit $status
