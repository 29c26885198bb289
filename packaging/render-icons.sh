#!/usr/bin/env bash
# Renders the icon's PNG sizes from the SVG (Debian's librsvg2-bin). Run after editing the SVG;
# the PNGs are kept in git so that building the package needs no drawing tools.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
for size in 16 24 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" org.orvik.Orvik.svg -o "icons/${size}.png"
done
