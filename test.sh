#!/usr/bin/env bash
# Checks the code's form, builds everything and runs all tests, with no display and no sound device.
# Usage: test.sh [--sanitize | --arm64] [arguments for ctest]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source tools/setup.sh

preset=release folder=build
case ${1:-} in
  --sanitize) preset=sanitize folder=build-sanitize && shift ;;
  --arm64) preset=arm64 folder=build-arm64 && shift ;;
esac

install_packages
tools/check_sources.sh
jobs=$(nproc) build_options=() test_options=()
if [[ $preset == arm64 ]]; then
  prepare_arm64 $folder
  # The arm64 build plays what the host's build baked.
  build release build baked_content
  # The emulator is heavy: on a developer's machine, a few programs at a time leave it to others; CI has the
  # machine to itself.
  [[ -n ${CI:-} ]] || jobs=5 build_options=(-j 5)
  # Emulated, the game runs about ten times slower. The whole campaign takes eight minutes there; every other play
  # script takes three minutes at most (the reading of the first missions), most of them under one.
  test_options=(-E '^play\.campaign$')
fi
build $preset $folder "${build_options[@]}"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
  ctest --test-dir $folder --parallel "$jobs" --output-on-failure --no-tests=error "${test_options[@]}" "$@"
