#!/bin/sh
# The soak driver: seeded random-play runs of `glitter --headless --soak` from every start (the splash
# screen, each making level, each blush step), several at a time, each with fresh preferences and a wall
# timeout. A run is a fault when it exits non-zero (crash, sanitizer, hang, stuck state) or prints a
# sanitizer report. Prints "N events, M faults"; the script and log of every failing run are kept in
# OUT/failures, and each script replays alone: glitter --headless --prefs <fresh dir> --script FILE.
#
# usage: soak.sh GLITTER ASSETS OUT EVENTS [SEED] [JOBS]
set -u

# Events per run: short runs replay quickly, long soaks are split into many of them.
MAX_RUN_EVENTS=2000
# Runs that draw every frame are slow (software GL): one per this many runs, with few events.
RENDER_EVERY=50
RENDER_EVENTS=60
# Wall seconds a run may take (the runs check each command against a hang on their own, too).
RUN_TIMEOUT=1800

STARTS="splash|--level 1|--level 3|--level 4|--level 5|--level 6|--level 7"
for k in 1 2 3 4 5 6 7 8 9 10; do STARTS="$STARTS|--level 2 --blush-step $k"; done
START_COUNT=17

start_flags() {  # the start of run $1
    i=$(( $1 % START_COUNT + 1 ))
    s=$(printf '%s' "$STARTS" | cut -d'|' -f"$i")
    [ "$s" = splash ] && s=""
    printf '%s' "$s"
}

# One run: soak.sh --run GLITTER ASSETS OUT INDEX SEED EVENTS RENDER
if [ "${1:-}" = --run ]; then
    glitter=$2 assets=$3 out=$4 index=$5 seed=$6 events=$7 render=$8
    name="run-$index"
    flags=$(start_flags "$index")
    [ "$render" = 1 ] && flags="$flags --render"
    prefs="$out/prefs-$index"
    rm -rf "$prefs"
    # shellcheck disable=SC2086  # the start flags are separate words
    timeout -k 10 "$RUN_TIMEOUT" "$glitter" --headless --prefs "$prefs" --assets "$assets" --seed "$seed" $flags \
        --soak "$events" --soak-script "$out/$name.txt" > "$out/$name.log" 2>&1
    rc=$?
    rm -rf "$prefs"
    done_events=$(sed -n 's/^soak: \([0-9]*\) events.*/\1/p' "$out/$name.log" | tail -n 1)
    [ -n "$done_events" ] || done_events=$events
    reason=""
    report=$(grep -m 1 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:|soak: fault' "$out/$name.log")
    if [ -n "$report" ]; then
        reason=$report
    elif [ "$rc" = 124 ] || [ "$rc" = 137 ]; then
        reason="hang: no end within $RUN_TIMEOUT s"
    elif [ "$rc" != 0 ]; then
        reason="exit code $rc"
    fi
    if [ -n "$reason" ]; then
        mkdir -p "$out/failures"
        mv "$out/$name.txt" "$out/$name.log" "$out/failures/" 2>/dev/null
        echo "$done_events 1" > "$out/$name.result"
        echo "fault: $out/failures/$name.txt (seed $seed${flags:+, $flags}): $reason"
    else
        rm -f "$out/$name.txt" "$out/$name.log"
        echo "$done_events 0" > "$out/$name.result"
    fi
    exit 0
fi

if [ $# -lt 4 ]; then
    echo "usage: soak.sh GLITTER ASSETS OUT EVENTS [SEED] [JOBS]" >&2
    exit 2
fi
glitter=$1 assets=$2 out=$3 events=$4 seed=${5:-1} jobs=${6:-4}
self=$0
rm -rf "$out"
mkdir -p "$out"

runs=$(( (events + MAX_RUN_EVENTS - 1) / MAX_RUN_EVENTS ))
[ "$runs" -lt "$START_COUNT" ] && runs=$START_COUNT
per=$(( (events + runs - 1) / runs ))
render_runs=$(( runs / RENDER_EVERY ))
[ "$render_runs" -lt 1 ] && render_runs=1

{
    i=0
    while [ "$i" -lt "$runs" ]; do
        echo "$i $(( seed + i )) $per 0"
        i=$(( i + 1 ))
    done
    r=0
    while [ "$r" -lt "$render_runs" ]; do
        echo "$(( runs + r )) $(( seed + runs + r )) $RENDER_EVENTS 1"
        r=$(( r + 1 ))
    done
} | xargs -P "$jobs" -L 1 sh "$self" --run "$glitter" "$assets" "$out"

total=0 faults=0
for f in "$out"/run-*.result; do
    [ -e "$f" ] || continue
    read -r n m < "$f"
    total=$(( total + n ))
    faults=$(( faults + m ))
done
rm -f "$out"/run-*.result
echo "$total events, $faults faults"
[ "$faults" = 0 ]
