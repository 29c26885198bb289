#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# Tests choose their own SDL drivers; these are the defaults for anything that does not.
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The ci preset is the release build with -DORVIK_WERROR=ON.
build_preset ci
ctest --test-dir "$ROOT/build/ci" --output-on-failure -j "$(job_count)"
