#!/usr/bin/env bash
# Usage: run.sh PLAYTEST SCRIPT [options]
# Plays NAME.play in a fresh data folder that starts with the files of NAME.saves/, if there is one.
# A line "# options: ..." in the script gives further options, with paths relative to the script.
set -euo pipefail
playtest=$(realpath "$1")
script=$(realpath "$2")
shift 2

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
saves=${script%.play}.saves
[[ ! -d $saves ]] || cp "$saves"/* "$data"

read -ra options <<<"$(sed -n 's/^# options://p' "$script" | tr '\n' ' ')"
cd "$(dirname "$script")"
"$playtest" --data-dir "$data" "$@" "${options[@]}" "$script" | { grep -vx '{"ok":true}' || true; }
