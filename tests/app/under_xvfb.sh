# Sourced by the tests that start the real program: "$game" under Xvfb, with a fresh "$data" folder, and the game
# started last in "$pid", which is killed if the test ends first.
# Usage: source under_xvfb.sh BRAMBLEKEEP ARGUMENTS...
game=$(realpath "$1")
[[ -n ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$@"

data=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

# Usage: await WHAT COMMAND...
await() {
  local what=$1 deadline=$((SECONDS + 240))
  shift
  until "$@"; do
    kill -0 "$pid" || fail "the game ended before $what"
    ((SECONDS < deadline)) || fail "timed out before $what"
    sleep 0.3
  done
}
