#!/usr/bin/env bash
# Starts the real program on a display of its own and draws a card with the mouse.
set -euo pipefail
program=$1
[[ ${2:-} == inside ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 800x1000x24' "$0" "$program" inside

data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$data"' EXIT
echo 8 >"$data/table-demo-turn"
echo coach-welcome-v1=1 >"$data/preferences.ini"

# until_logged PATTERN [COMMAND...]: repeats the command until the log matches.
until_logged() {
    local pattern=$1
    shift
    for _ in $(seq 240); do
        if grep -q "$pattern" "$data/log"; then return; fi
        "$@"
        sleep 0.5
    done
    echo "The log never showed '$pattern':" >&2
    cat "$data/log" >&2
    exit 1
}

"$program" --data-dir "$data" --size 430x932 2>"$data/log" &
until_logged 'player=0 phase=Draw'
window=$(xdotool search --sync --onlyvisible --name '^Burraco$')
until_logged 'player=0 phase=Play hand=' xdotool mousemove --window "$window" 103 470 click 1

if "$program" --data-dir "$data" 2>"$data/second"; then exit 1; fi
grep 'already running' "$data/second"
! grep -E 'error:|Sanitizer' "$data/log"
