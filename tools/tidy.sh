#!/usr/bin/env bash
# Runs clang-tidy (Debian package clang-tidy) over the given files, or over the game, the engine, the tools and the tests.
# Usage: tools/tidy.sh [FILE.cpp...]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

# Clang cannot read GCC's precompiled headers, so it gets compile commands of its own.
cmake --preset release -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >/dev/null
(($#)) || mapfile -t files < <(git ls-files 'src/*.cpp' 'tools/*.cpp' 'tests/*.cpp')
printf '%s\n' "${files[@]}" "$@" | xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy -p build-tidy --quiet
