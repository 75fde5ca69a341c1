#!/usr/bin/env bash
# Speed of wedgecalc's figure on crowded ground: the wedge of
# examples/wedge-deep-mixing with its surface cut into many short loaded
# segments (the figure draws the first twenty, each with its intensity, and
# finds its largest scale by twenty trials), against the example itself.
#
#   bench/wedge.sh [WEDGECALC [BEFORE]]
#
# WEDGECALC defaults to build/wedgecalc. With BEFORE (a wedgecalc built from
# an earlier commit) each input is timed for both, in turn, and the ratio
# printed. Each figure is the best of RUNS runs (default 5) of the CPU time
# the run took (user and system), in a work folder under build/bench-work.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
now=$(realpath "${1:-$top/build/wedgecalc}")
before=${2:+$(realpath "$2")}
runs=${RUNS:-5}
work=$top/build/bench-work/wedge
rm -rf "$work"
mkdir -p "$work"

# Best CPU seconds of $runs runs of wedgecalc ($1) in folder $2.
best_time() {
    local exe=$1 dir=$2 best="" t
    for ((r = 0; r < runs; r++)); do
        (cd "$dir" && /usr/bin/time -o "$work/time" -f "%U %S" "$exe" >/dev/null 2>&1 </dev/null) ||
            { echo "run failed in $dir" >&2; exit 1; }
        t=$(awk '{ printf "%.0f", ($1 + $2) * 1e6 }' "$work/time")
        if [[ -z $best || $t -lt $best ]]; then best=$t; fi
    done
    awk -v us="$best" 'BEGIN { printf "%.3f", us / 1e6 }'
}

# The example with its surface points 3 on replaced: n segments of `step` m
# level at the top of the back, loaded 10, 11, ... kN/m2, then level ground
# to 60 m under 10 kN/m2.
crowded_folder() {
    local n=$1 step=$2 dir=$work/$1x$2
    mkdir -p "$dir"
    python3 - "$top/examples/wedge-deep-mixing/KUSABI.DAT" "$dir/KUSABI.DAT" "$n" "$step" <<'EOF'
import sys
src, dst, n, step = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4])
lines = open(src, 'rb').read().split(b'\r\n')
points = [b'0.000,-15.000,0.000', b'0.000,0.000,0.000']
points += [('%.3f,0.000,%d' % (step * (k + 1), 10 + k)).encode() for k in range(n)]
points.append(b'60.000,0.000,10')
points += [b'0,0,0'] * (30 - len(points))
open(dst, 'wb').write(b'\r\n'.join(lines[:11] + points) + b'\r\n')
EOF
    echo "$dir"
}

printf "%-28s %10s" input seconds
[[ -n $before ]] && printf " %10s %8s" before-s ratio
echo
dirs=("$work/example")
mkdir -p "$work/example"
cp "$top"/examples/wedge-deep-mixing/KUSABI.DAT "$work/example/"
dirs+=("$(crowded_folder 27 0.001)" "$(crowded_folder 27 0.1)" "$(crowded_folder 12 1.0)")
for dir in "${dirs[@]}"; do
    t=$(best_time "$now" "$dir")
    printf "%-28s %10s" "$(basename "$dir")" "$t"
    if [[ -n $before ]]; then
        tb=$(best_time "$before" "$dir")
        printf " %10s %8.2f" "$tb" "$(awk -v a="$t" -v b="$tb" 'BEGIN { print (b > 0 ? a / b : 0) }')"
    fi
    echo
done
