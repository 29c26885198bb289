#!/usr/bin/env bash
# Makes the game's screenshots with the headless driver into out/ (not kept in git).
# Each scene is a short orvik-sim script; add new ones below.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

sim="${ORVIK_SIM:-$ROOT/build/release/orvik-sim}"
if [ ! -x "$sim" ]; then
  ensure_packages "${BUILD_PACKAGES[@]}"
  build_preset release
fi
out="$ROOT/out"
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# scene NAME: runs the commands on standard input on a fresh game, then shoots out/NAME.png.
scene() {
  { cat; echo "shot $out/$1.png"; } | "$sim" --memory --seed 1 >"$out/$1.log"
  echo "out/$1.png"
}

scene farm_fresh <<'SIM'
frame 2
SIM
