#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game; try --help.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
(
  cd "$root"
  source tools/setup.sh
  install_packages
  build release build bramblekeep
) >&2
exec "$root/build/bramblekeep" "$@"
