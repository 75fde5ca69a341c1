#!/usr/bin/env bash
# Speed of the conversion drawings' labels: wallcalc's normal run of the
# inputs whose conversion drawings hold the most labels (thin layers with
# many angle marks, overlapping zones in short runs under the width chain,
# the embankment over thin layers), against an earlier build.
#
#   bench/conversion_labels.sh [WALLCALC [BEFORE]]
#
# WALLCALC defaults to build/wallcalc; BEFORE, a wallcalc of an earlier
# commit, is timed on the same inputs and the ratio printed. Each figure is
# the best of RUNS runs (default 3) of wall-clock time. The inputs are the
# varied inputs of the test suite, written out by the program
# VARIED_DUMP OUT SRC (a build of tests/support/varied_inputs.cpp's writer).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
now=$(realpath "${1:-$top/build/wallcalc}")
before=${2:+$(realpath "$2")}
runs=${RUNS:-3}
dump=${VARIED_DUMP:?set VARIED_DUMP to a program that writes the varied inputs: OUT SRC}
work=$top/build/bench-conversion
rm -rf "$work"
mkdir -p "$work"
"$dump" "$work/inputs" "$top" >/dev/null

best_time() {
    local exe=$1 src=$2 best="" t0 t1 t dir
    for ((r = 0; r < runs; r++)); do
        dir=$work/run
        rm -rf "$dir"
        cp -r "$src" "$dir"
        t0=$(date +%s%N)
        (cd "$dir" && MSGBOX_ANSWERS= "$exe" >/dev/null 2>&1 </dev/null) || { echo "run failed in $src" >&2; exit 1; }
        t1=$(date +%s%N)
        t=$(( (t1 - t0) / 1000 ))
        if [[ -z $best || $t -lt $best ]]; then best=$t; fi
    done
    awk -v us="$best" 'BEGIN { printf "%.3f", us / 1e6 }'
}

printf "%-32s %10s" input seconds
[[ -n $before ]] && printf " %10s %8s" before-s ratio
echo
for name in thin-layers-many-triangles embankment-thin-layers conversion-crowded-chain conversion-narrow-pieces \
            caisson-narrow-zones rwl-label-on-angle-mark; do
    src=$work/inputs/$name
    [[ -d $src ]] || { echo "no varied input $name" >&2; exit 1; }
    t=$(best_time "$now" "$src")
    printf "%-32s %10s" "$name" "$t"
    if [[ -n $before ]]; then
        tb=$(best_time "$before" "$src")
        printf " %10s %8.2f" "$tb" "$(awk -v a="$t" -v b="$tb" 'BEGIN { print a / b }')"
    fi
    echo
done
