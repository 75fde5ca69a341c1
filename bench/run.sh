#!/usr/bin/env bash
# Speed of wallcalc: the continuous calculation of examples/caisson-quay at
# about 100, 1,000 and 10,000 levels, and a normal run of every wall example
# against the time it takes to copy the files that run wrote.
#
#   bench/run.sh [WALLCALC [BEFORE]]
#
# WALLCALC defaults to build/wallcalc. With BEFORE (a wallcalc built from an
# earlier commit) each continuous run is timed for both, in turn, and the
# ratio printed. Each figure is the best of RUNS runs (default 3) of wall-clock
# time, in a work folder under build/bench-work on the project's own disk.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
now=$(realpath "${1:-$top/build/wallcalc}")
before=${2:+$(realpath "$2")}
runs=${RUNS:-3}
work=$top/build/bench-work
rm -rf "$work"
mkdir -p "$work"

source "$top/bench/best_time.sh"

# A copy of an example with the continuous calculation's pitch set.
continuous_folder() {
    local dir=$work/levels-$1
    mkdir -p "$dir"
    cp "$top"/examples/caisson-quay/* "$dir"/
    # The options line "1,<pitch>" of the condition file (L.W.L. 0.0 to H.W.L. +1.8).
    sed -i "s/^1,0\.5\r\$/1,$2\r/" "$dir/vokjkn.cal"
    grep -q "^1,$2" "$dir/vokjkn.cal" || { echo "pitch line not found" >&2; exit 1; }
    echo "$dir"
}

echo "continuous calculation, examples/caisson-quay (L.W.L. 0.0 to H.W.L. +1.8)"
printf "%8s %10s %12s" levels seconds levels/s
[[ -n $before ]] && printf " %12s %12s %8s" before-s before-lv/s ratio
echo
for spec in 100:0.018 1000:0.0018 10000:0.0001801; do
    levels=${spec%%:*}
    dir=$(continuous_folder "$levels" "${spec#*:}")
    t=$(best_time "$now" "$dir")
    printf "%8d %10s %12.0f" "$levels" "$t" "$(awk -v n="$levels" -v t="$t" 'BEGIN { print n / t }')"
    if [[ -n $before ]]; then
        tb=$(best_time "$before" "$dir")
        printf " %12s %12.0f %8.1f" "$tb" "$(awk -v n="$levels" -v t="$tb" 'BEGIN { print n / t }')" \
            "$(awk -v a="$tb" -v b="$t" 'BEGIN { print a / b }')"
    fi
    echo
done

echo
echo "normal run of each wall example against copying its output files"
printf "%-20s %10s %10s %8s\n" example run-s copy-s ratio
for ex in "$top"/examples/*/; do
    [[ -f $ex/vokjkn.cal ]] || continue
    name=$(basename "$ex")
    dir=$work/normal-$name
    mkdir -p "$dir"
    cp "$ex"/* "$dir"/
    # The normal run alone: no continuous calculation.
    sed -i "s/^1,0\.5\r\$/0,0.5\r/" "$dir/vokjkn.cal"
    t=$(best_time "$now" "$dir")
    # Copying what the run wrote, as often as the run was timed.
    mkdir -p "$dir.copy"
    best=""
    for ((r = 0; r < runs; r++)); do
        rm -rf "$dir.copy"/*
        t0=$(date +%s%N)
        cp "$dir"/* "$dir.copy"/
        t1=$(date +%s%N)
        c=$(( (t1 - t0) / 1000 ))
        if [[ -z $best || $c -lt $best ]]; then best=$c; fi
    done
    tc=$(awk -v us="$best" 'BEGIN { printf "%.3f", us / 1e6 }')
    printf "%-20s %10s %10s %8.1f\n" "$name" "$t" "$tc" "$(awk -v a="$t" -v b="$tc" 'BEGIN { print a / b }')"
done
