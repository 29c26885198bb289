#!/usr/bin/env bash
# The kill test of the save set: a player (orvik-killplay) buys plots, plants, fertilises,
# harvests, sells and lets the clock tick on a save folder of the disk, and is killed with
# SIGKILL at random moments, again and again, on the same folder. After every kill the next
# start reads the files through the game's own readers and must find:
#   - every file whole: nothing skipped, refused, kept aside or brought back from a backup;
#   - the state of the last set of files written, or of the one being written when the kill
#     came, exactly (the whole lasting state: money, plots, goods, the clock's timers), so no
#     harvest is both on its plot and in the inventory, no silver spent without its plot;
#   - never an older state: how far behind a start is, in ticks, is counted;
#   - and the player never ends by itself (a crash in its play or in its start).
#
# usage: scripts/kill-test.sh [KILLS]      (default 1000)
# env:   KILL_TEST_SEED (default 1): the same seed replays the same kills and the same play
#        ORVIK_KILLPLAY: the player binary (default build/ci/orvik-killplay)
#        KILL_TEST_STATES: a folder where every state reported is kept whole, to see what differs
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

kills="${1:-1000}"
seed="${KILL_TEST_SEED:-1}"
player="${ORVIK_KILLPLAY:-$ROOT/build/ci/orvik-killplay}"
[ -x "$player" ] || { echo "kill-test: no player at $player (build orvik-killplay first)" >&2; exit 2; }
states=()
if [ -n "${KILL_TEST_STATES:-}" ]; then
  mkdir -p "$KILL_TEST_STATES"
  states=(--states "$KILL_TEST_STATES")
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/orvik-kill-test.XXXXXX")"
trap 'rm -rf "$work"' EXIT
saves="$work/saves"
mkdir -p "$saves"
RANDOM="$seed"

# The ledger of the last run that got through its start: what its next start may find.
ledger="$work/ledger"
: >"$ledger"
unparsable=0 torn=0 behind=0 max_behind=0 in_flight=0 crashed=0 before_start=0 steps=0 sets=0 ahead=0
faults_shown=0

fault() {
  # The first few faults in full: the start that found them and the end of the ledger before it.
  if [ "$faults_shown" -lt 3 ]; then
    faults_shown=$((faults_shown + 1))
    echo "kill-test: $1 after kill $2:" >&2
    echo "  found: $3" >&2
    tail -n 6 "$ledger" | sed 's/^/  ledger: /' >&2
  fi
}

# Checks a start line against the ledger. Prints "same", "in_flight STEP" (the step whose set was
# being written), "behind TICKS" or "torn".
compare() {
  awk -v found="$1" '
    $1 == "start" { n = 0; disk[n] = $2; ticks[n] = 0; flight = "" }
    $1 == "commit" { flight = $2; flight_step = $3; flight_ticks = $4 }
    $1 == "written" { disk[++n] = flight; ticks[n] = flight_ticks; flight = "" }
    $1 == "failed" { flight = "" }
    END {
      if (found == disk[n]) { print "same"; exit }
      if (flight != "" && found == flight) { print "in_flight", flight_step; exit }
      for (k = n - 1; k >= 0; k--) if (found == disk[k]) { print "behind", ticks[n] - ticks[k]; exit }
      print "torn"
    }' "$ledger"
}

# One start on the folder: the line it reports, checked against the ledger.
check_start() {
  local kill="$1" line="$2"
  local hash damaged verdict
  hash="$(cut -d' ' -f2 <<<"$line")"
  damaged="$(cut -d' ' -f3 <<<"$line")"
  if [ "$damaged" != "0" ] || compgen -G "$saves/*.unreadable-*" >/dev/null ||
    [ -e "$saves/before-restore.json" ]; then
    unparsable=$((unparsable + 1))
    fault "files not read whole" "$kill" "$line"
  fi
  [ -s "$ledger" ] || return 0  # the very first start: a new game
  verdict="$(compare "$hash")"
  case "$verdict" in
    same) ;;
    in_flight*)
      in_flight=$((in_flight + 1))
      echo "${verdict#in_flight }" >>"$work/in_flight"
      ;;
    behind*)
      local ticks="${verdict#behind }"
      behind=$((behind + 1))
      [ "$ticks" -gt "$max_behind" ] && max_behind="$ticks"
      fault "a state $ticks ticks behind" "$kill" "$line"
      ;;
    *)
      torn=$((torn + 1))
      fault "a state that was never saved whole" "$kill" "$line"
      ;;
  esac
}

for ((i = 1; i <= kills; i++)); do
  log="$work/run.log"
  "$player" --dir "$saves" --seed "$((seed * 1000000 + i))" "${states[@]}" >"$log" 2>>"$work/stderr" &
  pid=$!
  if ((i % 2 == 0)); then
    # Once the start is over and a set written, at any moment of the play and its saving (so
    # every run of the test saves something, however slow the machine or the sanitizers are).
    for ((w = 0; w < 5000; w++)); do
      grep -q '^written' "$log" && break
      sleep 0.002
    done
    if ((i % 10 == 0)); then
      sleep "0.$(printf '%03d' $((RANDOM % 1000)))"  # a longer run now and then
    else
      sleep "0.0$(printf '%02d' $((RANDOM % 30)))"
    fi
  else
    # Anywhere from the start on, the start itself and its own writes included.
    sleep "0.0$(printf '%02d' $((RANDOM % 60)))"
  fi
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  wait "$pid" 2>/dev/null || status=$?
  # The player never stops by itself: anything but our SIGKILL (128 + 9) is a crash.
  if [ "$status" -ne 137 ]; then
    crashed=$((crashed + 1))
    fault "the player ended by itself with status $status" "$i" "$(tail -n 3 "$work/stderr")"
  fi
  start="$(grep -m1 '^start' "$log" || true)"
  if [ -z "$start" ]; then
    before_start=$((before_start + 1))  # killed in its start: the ledger stays as it was
    continue
  fi
  check_start "$i" "$start"
  steps=$((steps + $(grep -c '^done' "$log" || true)))
  sets=$((sets + $(grep -c '^written' "$log" || true)))
  # Steps that ended with changes not yet on the disk: killed then, a start is one step behind.
  ahead=$((ahead + $(awk '$1 == "start" { w = $2 } $1 == "commit" { c = $2 } $1 == "written" { w = c }
                          $1 == "done" && $4 != w { n++ } END { print n + 0 }' "$log")))
  cp "$log" "$ledger"
done

# The last kill's folder, read by a start that is not killed.
status=0
final="$("$player" --dir "$saves" --seed "$((seed * 1000000))" --check "${states[@]}" 2>>"$work/stderr")" ||
  status=$?
if [ "$status" -gt 1 ]; then  # 1: it found damage, counted below
  crashed=$((crashed + 1))
  fault "the last start ended with status $status" "$kills" "$(tail -n 3 "$work/stderr")"
fi
check_start "$((kills + 1))" "$final"

finished="$(grep -c 'finished a save of' "$work/stderr" || true)"
discarded="$(grep -c 'discarded a save of several files' "$work/stderr" || true)"
echo "kills: $kills (seed $seed; $before_start in a start, $steps steps played, $sets sets written)"
echo "starts that finished a set cut short: $finished; that discarded one: $discarded"
echo "steps that ended with changes not yet saved: $ahead"
echo "resumed on the set being written when killed: $in_flight"
if [ -s "$work/in_flight" ]; then
  echo "  by step: $(sort "$work/in_flight" | uniq -c | sort -rn | awk '{printf "%s%s %s", sep, $2, $1; sep = ", "}')"
fi
echo "unparsable: $unparsable"
echo "torn: $torn"
echo "behind: $behind (max ticks behind: $max_behind)"
echo "crashed: $crashed"
if [ "$sets" -eq 0 ]; then
  echo "kill-test: every kill came before a set was written: nothing was tested" >&2
  exit 1
fi
[ "$unparsable" -eq 0 ] && [ "$torn" -eq 0 ] && [ "$behind" -eq 0 ] && [ "$crashed" -eq 0 ]
