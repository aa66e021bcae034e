#!/usr/bin/env bash
# Usage: data_folder_test.sh BRAMBLEKEEP
# Starts the real program twice on one data folder, and once with a pipe and a device in place of its files.
set -euo pipefail
source "$(dirname "$0")/under_xvfb.sh" "$@"
lock=$data/bramblekeep.lock

is_locked() { ! flock -n "$lock" true; }

message=$("$game" --data-dir "" 2>&1) && fail "an empty folder was accepted"
[[ $message == *"--data-dir needs a value, and was given an empty argument"* ]] || fail "for an empty folder: $message"
message=$("$game" --data-dir "$data" --data-dir "$data" 2>&1) && fail "a repeated flag was accepted"
[[ $message == *"--data-dir is given more than once"* ]] || fail "for a repeated flag: $message"

# A settings file that is a pipe, and a store that reads as endless zeros, are set aside; the game starts all the same.
mkfifo "$data/json_saveSystemData.json"
ln -s /dev/zero "$data/store.json"
"$game" --data-dir "$data" 2>"$data/errors" &
pid=$!
await "it took the folder" is_locked
await "it set the settings aside" grep -q "It is kept as json_saveSystemData.json.unreadable" "$data/errors"
grep -q "store.json: it is a device, not a file" "$data/errors" || fail "the store was not refused: $(cat "$data/errors")"
[[ -p $data/json_saveSystemData.json.unreadable && -L $data/store.json.damaged ]] || fail "what was refused is gone"

# A second game on the same folder refuses at once and leaves the saves alone.
# The first game writes a fresh store of its own once it has set the damaged one aside; that write must be over
# before the store is cut, or it would read as the second game's.
await "it wrote a fresh store" test -f "$data/store.json"
sleep 1
printf '{"cut' >"$data/store.json"
status=0
message=$(env -u DISPLAY "$game" --data-dir "$data" 2>&1) || status=$?
((status == 1)) || fail "a second game ended with status $status"
[[ $message == "bramblekeep: the saves in $data are in use by another copy of the game" ]] || fail "it said: $message"
[[ $(cat "$data/store.json") == '{"cut' && -L $data/store.json.damaged ]] || fail "the second game touched the saves"

kill -TERM "$pid"
wait "$pid" || fail "the game ended with status $?"
pid=
grep -q '"isPlayMusic":true' "$data/json_saveSystemData.json" || fail "the settings were not saved on quitting"
! grep -F '[fault]' "$data/errors" || fail "the game reported a fault"

# The kernel lets go of the lock of a game that is killed.
"$game" --data-dir "$data" 2>/dev/null &
pid=$!
await "the next game took the folder" is_locked
kill -KILL "$pid"
wait "$pid" || true
pid=
is_locked && fail "a killed game still holds the folder"
exit 0
