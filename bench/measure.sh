# Sourced by the timing scripts: measure LABEL COMMAND... runs COMMAND $runs
# times and prints the fastest and the middle whole-process time, the user
# CPU of the fastest run and the middle run's peak memory. Timings on a
# shared machine vary; the fastest run is the steadiest figure.
measure() {
  local label="$1"; shift
  local times=()
  for _ in $(seq "$runs"); do
    times+=("$( { /usr/bin/time -f '%e %U %M' "$@" > /dev/null; } 2>&1 | tail -n 1)")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label" -v n="$runs" '
    NR == 1 { fastest = $1; cpu = $2 } NR == int((n + 1) / 2) { middle = $1; memory = $3 }
    END { printf "%-13s fastest %.2f s (%.2f s user), middle %.2f s, peak %d MB\n", label, fastest, cpu, middle, memory / 1024 }'
}
