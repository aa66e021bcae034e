#!/usr/bin/env bash
# Checks the code's form, builds everything and runs all tests, with no display and no sound device.
# Usage: test.sh [--sanitize] [arguments for ctest]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source tools/setup.sh

preset=release folder=build
if [[ ${1:-} == --sanitize ]]; then
  preset=sanitize folder=build-sanitize
  shift
fi

install_packages
tools/check_sources.sh
build $preset $folder
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
  ctest --test-dir $folder --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
