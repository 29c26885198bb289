#!/usr/bin/env bash
# Builds the game for phones' browsers into build/web/ and serves it on http://127.0.0.1:8080/.
#   --build-only  builds and exits
#   --test        builds, then plays a first session in headless Chromium (screenshots in build/web-test/)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

mode=serve
for arg in "$@"; do
  case "$arg" in
    --build-only) mode=build ;;
    --test) mode=test ;;
    *) echo "usage: scripts/web.sh [--build-only | --test]" >&2; exit 2 ;;
  esac
done

if [ "$mode" = test ]; then
  ensure_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
else
  ensure_packages "${WEB_PACKAGES[@]}"
fi
build_web

case "$mode" in
  build) ;;
  test) exec python3 "$ROOT/platform_web/test/web_test.py" "$ROOT/build/web" --shots "$ROOT/build/web-test" ;;
  serve)
    echo "Serving the game on http://127.0.0.1:8080/ (Ctrl-C stops)"
    exec python3 "$ROOT/platform_web/serve.py" "$ROOT/build/web" 8080 ;;
esac
