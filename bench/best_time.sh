# The timing both benchmark scripts share, sourced by them.
# best_time EXE DIR: the best wall-clock seconds of $runs runs of the engine
# EXE in folder DIR (no message box waits: every answer is the default); a
# run that fails stops the benchmark.
best_time() {
    local exe=$1 dir=$2 best="" t0 t1 t
    for ((r = 0; r < runs; r++)); do
        t0=$(date +%s%N)
        (cd "$dir" && MSGBOX_ANSWERS= "$exe" >/dev/null 2>&1 </dev/null) || { echo "$exe failed in $dir" >&2; exit 1; }
        t1=$(date +%s%N)
        t=$(( (t1 - t0) / 1000 ))
        if [[ -z $best || $t -lt $best ]]; then best=$t; fi
    done
    awk -v us="$best" 'BEGIN { printf "%.3f", us / 1e6 }'
}
