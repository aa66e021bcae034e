#!/usr/bin/env bash
# Usage: window_test.sh BRAMBLEKEEP
# Plays the real program in a real window, under Xvfb, with the mouse and the keyboard.
set -euo pipefail
source "$(dirname "$0")/under_xvfb.sh" "$@"
save=$data/json_saveModuleData.json

click() { xdotool mousemove "$1" "$2" click 1; }
start_new_game() { click 350 410 && sleep 1 && [[ -f $save ]]; }
on_island() { grep -qs '"lastEnterGameTime":"2' "$data/json_saveSystemData.json"; }
# The game's clock has run for a while once thirst has fallen.
is_thirsty() { click 640 600 && ! grep -q '"moistureValue":100,' "$save"; }

"$game" --help | grep -q Usage || fail "no help"
"$game" --no-such-flag 2>/dev/null && fail "an unknown flag was accepted"
message=$(env -u DISPLAY "$game" --data-dir "$data" 2>&1) && fail "it started without a display"
[[ $message == *"no display"* ]] || fail "without a display it said: $message"

"$game" --data-dir "$data" 2>"$data/errors" &
pid=$!
await "a new game began" start_new_game
await "the island was reached" on_island
await "time passed on it" is_thirsty
xdotool mousemove 175 560 mousedown 1 sleep 0.2 mousemove 175 480 sleep 2 mouseup 1 keydown d sleep 1 keyup d

# Thirst and hunger fall every 11 s of game time, in the same second, and each fall is saved with the seconds
# survived; two saves of one second can lie a moment apart, so the seconds tell the game's time, not the file. Out
# of sight no game time passes; seen again, the game goes on from where it stood, and the next fall comes 11 game
# seconds after the last.
survival() { grep -o '"survivalTime":[0-9]*' "$save" | cut -d: -f2; }
went_on() { (($(survival) > last)); }
window=$(xdotool search --pid "$pid" | head -1)
last=$(survival)
await "thirst fell again" went_on
last=$(survival)
xdotool windowunmap "$window"
sleep 14
now=$(survival)
((now == last)) || fail "the game went on from $last s to $now s while its window was hidden"
xdotool windowmap "$window"
await "the game went on once shown again" went_on
gained=$(($(survival) - last))
((gained <= 12)) || fail "the game jumped $gained s ahead after being hidden"

# With the save gone, only the quitting can bring it back, and the window is out of sight.
xdotool windowunmap "$window"
sleep 1
kill -STOP "$pid"
rm "$save"
kill -TERM "$pid"
kill -CONT "$pid"
wait "$pid" || fail "the game ended with status $?"
pid=
grep -q '"survivalTime":[1-9]' "$save" || fail "the progress was not saved on quitting"
! grep -F '[fault]' "$data/errors" || fail "the game reported a fault"
