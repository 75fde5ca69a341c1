#!/usr/bin/env bash
# Speed of the engines on crowded drawings: each input folder of
# bench/inputs/ (written by bench/make_inputs.py, described in
# bench/README.md) run by the engine whose drawings it crowds.
#
#   bench/drawings.sh [BUILD [BEFORE...]]
#
# BUILD is a build folder holding the engines (default build-release, then
# build). Each BEFORE is the build folder of an earlier commit: every input is
# then also run by each of those, in turn, and BUILD's time as a multiple of
# that build's printed (below 1: BUILD is faster). Each figure is the best of RUNS
# wall-clock runs (default 3), in a copy of the input under
# build/bench-work/drawings on the project's own disk. INPUTS (names of
# bench/inputs/, blank-separated) runs only those, e.g.
# INPUTS=every-count-max-levels RUNS=1 for the long continuous calculation.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
default=$top/build-release
[[ -x $default/wallcalc ]] || default=$top/build
builds=("$(realpath "${1:-$default}")")
shift || true
for b in "$@"; do builds+=("$(realpath "$b")"); done
runs=${RUNS:-3}
work=$top/build/bench-work/drawings
rm -rf "$work"
mkdir -p "$work"

# The engine each input exercises.
declare -A engine=(
    [wedge-millimetre-loads]=wedgecalc
    [dimension-points-clustered]=blockplot
    [comb-blocks]=blockplot
    [ten-forces]=wallcalc
    [every-count-max]=wallcalc
    [every-count-max-levels]=wallcalc
)
order=(wedge-millimetre-loads dimension-points-clustered comb-blocks ten-forces every-count-max
       every-count-max-levels)
[[ -n ${INPUTS:-} ]] && read -r -a order <<<"$INPUTS"

source "$top/bench/best_time.sh"

echo "best of $runs wall-clock runs, seconds; ratio = build 0's time / that build's"
for ((k = 0; k < ${#builds[@]}; k++)); do echo "build $k: ${builds[$k]}"; done
printf "%-28s %-10s %10s" input engine build-0
for ((k = 1; k < ${#builds[@]}; k++)); do printf " %10s %7s" "build-$k" ratio; done
echo
for name in "${order[@]}"; do
    exe=${engine[$name]:-}
    [[ -n $exe ]] || { echo "no input $name" >&2; exit 1; }
    printf "%-28s %-10s" "$name" "$exe"
    first=""
    for ((k = 0; k < ${#builds[@]}; k++)); do
        dir=$work/$k-$name
        mkdir -p "$dir"
        cp "$top/bench/inputs/$name"/* "$dir"/
        t=$(best_time "${builds[$k]}/$exe" "$dir")
        if [[ -z $first ]]; then
            first=$t
            printf " %10s" "$t"
        else
            printf " %10s %7.2f" "$t" "$(awk -v a="$first" -v b="$t" 'BEGIN { print a / b }')"
        fi
    done
    echo
done
