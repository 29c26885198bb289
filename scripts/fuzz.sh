#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) and runs them on their seed corpora within one
# shared budget. Exits non-zero when a target finds a crash, a leak, undefined behaviour or a
# broken round trip.
# Usage: scripts/fuzz.sh [target name ...]   (default: every target built)
#   FUZZ_BUDGET    seconds of wall time for all the targets together (default 480)
#   FUZZ_PARALLEL  targets run at once (default: 2, or 1 on a single core)
#   FUZZ_RUNS      inputs per target instead of a time: a long run (10000000 for 10^7 per reader)
#   FUZZ_PRESET    fuzz (default: ASan and UBSan) or fuzz-fast (no sanitizer, about three times the
#                  inputs a second, for long runs that look for wrong results and crashes)
#   FUZZ_BUILD_JOBS  build jobs (default 8)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
budget=${FUZZ_BUDGET:-480}
cores=$(nproc 2>/dev/null || echo 2)
parallel=${FUZZ_PARALLEL:-$((cores >= 2 ? 2 : 1))}
runs=${FUZZ_RUNS:-}
jobs=${FUZZ_BUILD_JOBS:-8}
preset=${FUZZ_PRESET:-fuzz}
build="$here/build/$preset"

cmake --preset "$preset" -S "$here" >/dev/null
cmake --build "$build" -j"$jobs" --target fuzzers

out="$build/findings"
logs="$build/logs"
mkdir -p "$out" "$logs"
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || mapfile -t targets < <(cd "$build" && ls fuzz_* 2>/dev/null | sed 's/^fuzz_//')
[ "${#targets[@]}" -gt 0 ] || { echo "no fuzz targets were built" >&2; exit 1; }

# Each target's share of the budget: the targets run `parallel` at a time.
rounds=$(((${#targets[@]} + parallel - 1) / parallel))
seconds=$((budget / rounds))
[ "$seconds" -ge 1 ] || seconds=1
if [ -n "$runs" ]; then
  limit=(-runs="$runs")
  echo "== ${#targets[@]} targets, $runs inputs each, $parallel at a time"
else
  limit=(-max_total_time="$seconds")
  echo "== ${#targets[@]} targets, ${seconds}s each, $parallel at a time (budget ${budget}s)"
fi

run_one() {
  local t="$1" exe="$build/fuzz_$1"
  [ -x "$exe" ] || return 127
  # New inputs go to a scratch copy; the committed seed corpus is only read.
  local work="$build/corpus/$t" seeds=()
  mkdir -p "$work"
  [ -d "$here/fuzz/corpus/$t" ] && seeds=("$here/fuzz/corpus/$t")
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$exe" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/$t-" "$work" "${seeds[@]}" >"$logs/$t.log" 2>&1
}

report() {
  local t="$1" rc="$2" execs speed
  if [ "$rc" -eq 0 ]; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$t.log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$logs/$t.log" | tail -1)
    echo "fuzz_$t: ${execs:-?} inputs, ${speed:-?} exec/s"
  elif [ "$rc" -eq 127 ]; then
    echo "fuzz_$t: not built" >&2
  else
    tail -40 "$logs/$t.log" >&2
    echo "fuzz_$t: FINDING (log $logs/$t.log, input $out/$t-*)" >&2
  fi
}

status=0
declare -A target_of=()
# Waits for whichever running target ends first and reports it.
finish_one() {
  local ended="" rc=0
  wait -n -p ended || rc=$?
  report "${target_of[$ended]}" "$rc"
  [ "$rc" -eq 0 ] || status=1
  unset "target_of[$ended]"
}
for t in "${targets[@]}"; do
  while [ "${#target_of[@]}" -ge "$parallel" ]; do finish_one; done
  run_one "$t" &
  target_of[$!]=$t
done
while [ "${#target_of[@]}" -gt 0 ]; do finish_one; done
exit $status
