#!/usr/bin/env bash
# Checks the format of the sources and the two rules about who may include what.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
status=0

find src tools tests -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror || status=1

refuse() {
  local rule=$1 found=$2
  [[ -n $found ]] || return 0
  printf '%s\n%s\n' "$rule" "$found" >&2
  status=1
}

refuse "The engine includes nothing from the game:" \
  "$(grep -rnE '^#include "' src/engine | grep -v '#include "engine/' || true)"

# Usage: keep_private HEADERS FOLDERS, both as patterns.
keep_private() {
  refuse "Only src/engine/$2 may include <$1...>:" \
    "$(grep -rnE "^#include [<\"]($1)" src tools tests --exclude-dir=jni | grep -vE "^src/engine/($2)/" || true)"
}
keep_private 'SDL' 'platform|audio|render|ui'
keep_private 'GL|EGL' render
keep_private 'bt[A-Z]|Bullet|LinearMath' physics
keep_private 'Recast|Detour' nav
keep_private 'curl/|jni\.h' platform
keep_private 'rapidjson/|yaml-cpp/' core

exit $status
