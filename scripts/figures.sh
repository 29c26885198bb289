#!/usr/bin/env bash
# The memory and write figures side by side, from one run: the memory benchmark (24 hours of a
# busy late game in orvik-sim --memory, and ten minutes of clicks in the game window) and the
# write benchmark (a game at rest and a busy late game on a real disk) run at the same time, and
# one table shows each figure beside its aim. Writes the benchmarks' own output into OUT
# (default build/figures). ORVIK_PLAY_HOURS and ORVIK_WINDOW_SECONDS shorten the runs.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/figures}"
jobs="${ORVIK_JOBS:-$(nproc)}"
cmake --preset release >/dev/null
cmake --build build/release -j"$jobs" --target orvik orvik-sim bench_memory bench_writes >/dev/null
mkdir -p "$out"
started=$(date -u +%FT%TZ)
build/release/bench_memory --benchmark_out="$out/memory.json" --benchmark_out_format=json >"$out/memory.txt" 2>&1 &
memory=$!
build/release/bench_writes --benchmark_out="$out/writes.json" --benchmark_out_format=json >"$out/writes.txt" 2>&1 &
writes=$!
status=0
wait "$memory" || status=$?
wait "$writes" || status=$?
if [ "$status" -ne 0 ]; then
  echo "figures: a benchmark failed; its output is in $out/" >&2
  tail -20 "$out/memory.txt" "$out/writes.txt" >&2
  exit 1
fi
python3 - "$out" "$started" <<'PY'
import json, sys
out, started = sys.argv[1], sys.argv[2]
runs = {}
for name in ("memory", "writes"):
    for b in json.load(open(f"{out}/{name}.json"))["benchmarks"]:
        if "error_occurred" in b and b["error_occurred"]:
            sys.exit(f"figures: {b['name']}: {b.get('error_message', 'failed')}")
        runs[b["name"]] = b
def get(bench, counter):
    for name, b in runs.items():
        if name.startswith(bench):
            return b.get(counter)
    return None
sim, window = "BM_SimMemoryDayOfPlay", "BM_WindowMemoryTenMinutesOfPlay"
rows = [
    (f"window, peak RSS after {get(window, 'seconds'):.0f} s of play ({get(window, 'clicks'):.0f} clicks)",
     f"{get(window, 'peak_rss_MB'):.1f} MB", "<= 80 MB", get(window, "peak_rss_MB") <= 80),
    (f"orvik-sim --memory, peak RSS over {get(sim, 'hours'):.0f} hours (level {get(sim, 'level'):.0f})",
     f"{get(sim, 'peak_rss_MB'):.1f} MB", "<= 30 MB", get(sim, "peak_rss_MB") <= 30),
    ("orvik-sim --memory, RSS growth hour 1 to the last",
     f"{get(sim, 'growth_hour1_to_last_kB'):.0f} kB ({get(sim, 'rss_hour1_MB'):.1f} -> {get(sim, 'rss_last_hour_MB'):.1f} MB)",
     "flat", get(sim, "growth_hour1_to_last_kB") <= 512),
    ("bytes written per hour, new game at rest", f"{get('BM_WritesPerHourNewGameAtRest', 'bytes_per_hour'):.0f}",
     "0", get("BM_WritesPerHourNewGameAtRest", "bytes_per_hour") == 0),
    ("bytes written per hour, late game at rest", f"{get('BM_WritesPerHourLateGameAtRest', 'bytes_per_hour'):.0f}",
     "0", get("BM_WritesPerHourLateGameAtRest", "bytes_per_hour") == 0),
    ("bytes written per hour, busy late game",
     f"{get('BM_WritesPerHourBusyLateGame', 'bytes_per_hour'):.0f} "
     f"({get('BM_WritesPerHourBusyLateGame', 'files_written_per_hour'):.0f} files)", "as measured", True),
    ("bytes written per hour by the window's ten minutes", f"{get(window, 'file_bytes_written_per_hour'):.0f}",
     "as measured", True),
]
width = max(len(r[0]) for r in rows)
print(f"Figures of one run started {started}:")
for figure, value, aim, ok in rows:
    print(f"  {figure:<{width}}  {value:>32}  aim {aim:<12} {'ok' if ok else 'OVER'}")
PY
