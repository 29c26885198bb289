#!/usr/bin/env bash
# Installs what is missing, builds the game and the headless driver, and starts the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# Without a screen SDL would fall back to drawing nowhere, and the game would run and
# save unseen. SDL_VIDEODRIVER names a driver on purpose (a console, offscreen).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "play.sh: no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
  exit 1
fi

ensure_packages "${BUILD_PACKAGES[@]}"
build_preset release orvik orvik-sim
exec "$ROOT/build/release/orvik" "$@"
