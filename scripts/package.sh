#!/usr/bin/env bash
# Builds the Debian package of the game (build/<preset>/orvik_<version>_<arch>.deb, preset
# release unless ORVIK_PACKAGE_PRESET names another). With --check it then unpacks the package
# into a fresh folder and starts the game from there, as installed: the window draws a frame
# (offscreen), the driver plays a line, and both refuse to start once the installed data is gone,
# so they cannot have read the source tree's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

check=0
[ "${1:-}" = --check ] && check=1
preset="${ORVIK_PACKAGE_PRESET:-release}"

# cpack reads the programs' library needs with dpkg-shlibdeps (dpkg-dev) and file; the check
# validates the menu entry and the AppStream metadata with their Debian tools.
ensure_packages "${BUILD_PACKAGES[@]}" dpkg-dev file
[ "$check" -eq 1 ] && ensure_packages desktop-file-utils appstream
# cpack installs from a whole build.
build_preset "$preset"
build="$ROOT/build/$preset"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/orvik_*.deb | head -1)"
echo "package: $deb"
[ "$check" -eq 1 ] || exit 0

desktop-file-validate "$ROOT"/packaging/*.desktop
appstreamcli validate --no-net "$ROOT"/packaging/*.metainfo.xml

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
dpkg -x "$deb" "$dir/root"
bin="$dir/root/usr/bin"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$bin/orvik" --user-dir "$dir/user" --screenshot "$dir/first.png" --frames 5 2>"$dir/orvik.log" ||
  { cat "$dir/orvik.log"; echo "check: the installed game did not start" >&2; exit 1; }
[ -s "$dir/first.png" ] || { echo "check: the installed game drew no frame" >&2; exit 1; }
echo 'expect player_data.silver 300' | "$bin/orvik-sim" --memory 2>"$dir/sim.log" >/dev/null ||
  { cat "$dir/sim.log"; echo "check: the installed driver did not play" >&2; exit 1; }
# The whole save through one file, as a player carries it to another machine.
"$bin/orvik" --user-dir "$dir/user" --export "$dir/save.json" >/dev/null 2>"$dir/export.log" &&
  "$bin/orvik" --user-dir "$dir/other" --import "$dir/save.json" >/dev/null 2>"$dir/import.log" &&
  cmp -s "$dir/user/pd.frm" "$dir/other/pd.frm" ||
  { cat "$dir/export.log" "$dir/import.log"; echo "check: the installed game's save did not go through one file" >&2; exit 1; }
mv "$dir/root/usr/share/orvik" "$dir/data-away"
if "$bin/orvik" --user-dir "$dir/user2" --exit-after-first-frame >/dev/null 2>&1 ||
  echo quit | "$bin/orvik-sim" --memory >/dev/null 2>&1; then
  echo "check: the installed programs started without their data: they read another copy" >&2
  exit 1
fi
echo "check: the package unpacks and the game starts from it with its own data"
