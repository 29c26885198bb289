#!/bin/sh
# Builds the libFuzzer targets (clang, ASan+UBSan) and runs each for a while on its seed corpus.
# Exits non-zero as soon as a target finds a crash, a leak or undefined behaviour.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target name ...]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
jobs=${FUZZ_BUILD_JOBS:-8}

cmake --preset fuzz -S "$here" >/dev/null
cmake --build "$here/build/fuzz" -j"$jobs"

out="$here/build/fuzz/findings"
mkdir -p "$out"
targets=$*
[ -n "$targets" ] || targets=$(cd "$here/build/fuzz" && ls fuzz_* 2>/dev/null | sed 's/^fuzz_//')
[ -n "$targets" ] || { echo "no fuzz targets were built" >&2; exit 1; }

status=0
for t in $targets; do
    exe="$here/build/fuzz/fuzz_$t"
    [ -x "$exe" ] || { echo "fuzz_$t: not built" >&2; status=1; continue; }
    # New inputs go to a scratch copy; the committed seed corpus is only read.
    work="$here/build/fuzz/corpus/$t"
    mkdir -p "$work"
    seeds="$here/fuzz/corpus/$t"
    [ -d "$seeds" ] || seeds=""
    echo "== fuzz_$t for ${seconds}s"
    if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$out/$t-" "$work" $seeds; then
        echo "fuzz_$t: FINDING (see $out/$t-*)" >&2
        status=1
    fi
done
exit $status
