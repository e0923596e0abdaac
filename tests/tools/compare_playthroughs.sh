#!/bin/sh
# Plays the level play-throughs with this tree's game and with the game of another revision, and
# compares what each run did: the exit code, the audio log and the scene dump at the end.
# A restructuring that keeps behaviour shows no difference.
#
#   tests/tools/compare_playthroughs.sh [--all] [REV]
#
# REV (default HEAD) is built once from `git archive` in a cache folder (GW_COMPARE_CACHE, default
# /tmp/gw-compare); this tree is built with `make build`. --all compares every play script, not only
# the seven play-throughs. Exit code 0: all identical; 1: a difference (shown); 2: a build failed.
set -eu

all=0
if [ "${1:-}" = "--all" ]; then all=1; shift; fi
rev=${1:-HEAD}

top=$(git rev-parse --show-toplevel)
cd "$top"
commit=$(git rev-parse --verify "$rev^{commit}")
cache=${GW_COMPARE_CACHE:-/tmp/gw-compare}
ref="$cache/$commit"
jobs=${JOBS:-$(nproc)}

if [ ! -x "$ref/build/glitter" ]; then
    echo "Building $rev ($commit) in $ref"
    rm -rf "$ref"
    mkdir -p "$ref"
    git archive "$commit" | tar -x -C "$ref"
    make -C "$ref" build JOBS="$jobs" > "$ref.log" 2>&1 || { echo "build of $rev failed, see $ref.log"; exit 2; }
fi
make build JOBS="$jobs" > "$cache/current.log" 2>&1 || { echo "build of this tree failed, see $cache/current.log"; exit 2; }

if [ $all = 1 ]; then
    scripts=$(ls tests/scripts/*.txt)
else
    scripts="tests/scripts/toolbox_playthrough.txt tests/scripts/blush_chain.txt tests/scripts/nail_playthrough.txt
             tests/scripts/eyelash_playthrough.txt tests/scripts/eyebrow_playthrough.txt
             tests/scripts/brush_playthrough.txt tests/scripts/bag_playthrough.txt"
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# play GAME_DIR SCRIPT SIDE: one run with fresh preferences; its exit code, audio log and final dump.
play() {
    name=$(basename "$2" .txt)
    dir="$out/$3"
    mkdir -p "$dir/prefs-$name"
    # The same script with a dump at its end, kept beside the original so its relative paths still hold.
    cp "$2" "$dir/$name.txt"
    printf '\ndump %s\n' "$dir/$name.dump.json" >> "$dir/$name.txt"
    set +e
    SDL_AUDIODRIVER=dummy "$1/build/glitter" --headless --prefs "$dir/prefs-$name" --assets "$1/build/assets" \
        --audio-log "$dir/$name.audio.jsonl" --script "$dir/$name.txt" > "$dir/$name.out" 2>&1
    echo "exit $?" > "$dir/$name.rc"
    set -e
    # The ad timers hold wall-clock seconds, which differ from run to run.
    if [ -e "$dir/$name.dump.json" ]; then
        sed -i -E 's/"(AdDisplayTime|AdCounter)": [-0-9.e+]+/"\1": "clock"/g' "$dir/$name.dump.json"
    fi
}

status=0
for script in $scripts; do
    name=$(basename "$script" .txt)
    play "$ref" "$script" before
    play "$top" "$script" after
    same=1
    for part in rc audio.jsonl dump.json; do
        a="$out/before/$name.$part"
        b="$out/after/$name.$part"
        [ -e "$a" ] || : > "$a"
        [ -e "$b" ] || : > "$b"
        if ! cmp -s "$a" "$b"; then
            same=0
            echo "== $name: $part differs"
            if [ $part = dump.json ] && command -v python3 > /dev/null; then
                # One node a line, so the difference names the nodes.
                for f in "$a" "$b"; do
                    python3 -c 'import json,sys
d=json.load(open(sys.argv[1]))
for n in d.pop("nodes",[])+d.pop("overlay",[]): print(json.dumps(n))
print(json.dumps(d))' "$f" > "$f.lines" 2>/dev/null || cp "$f" "$f.lines"
                done
                diff "$a.lines" "$b.lines" | head -20 || true
            else
                diff "$a" "$b" | head -20 || true
            fi
        fi
    done
    if [ $same = 1 ]; then echo "same  $name"; else status=1; fi
done
exit $status
