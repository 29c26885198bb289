# Shared by play.sh, test.sh, screens.sh and fuzz.sh: the Debian packages the game needs,
# installing only what is missing, and the build.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# To build and play.
BUILD_PACKAGES=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-noto-color-emoji)
# To build the web version (emscripten, with the one header-only library), and to test it in a browser.
WEB_PACKAGES=(emscripten nlohmann-json3-dev python3)
WEB_TEST_PACKAGES=(chromium fonts-dejavu-core fonts-noto-color-emoji)
# To run every test: a virtual X display and input for the window test, clang and libFuzzer's runtime.
TEST_PACKAGES=(xvfb xdotool clang libclang-rt-dev clang-format)

job_count() {
  local n
  n="$(nproc 2>/dev/null || echo 2)"
  echo "${ORVIK_JOBS:-$n}"
}

# Installs the named Debian packages that are not installed yet; does nothing when all are.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures a preset and builds it (all of it, or the targets named after it); the build
# folder is build/<preset>.
build_preset() {
  local preset="$1"
  shift
  (cd "$ROOT" && cmake --preset "$preset" >/dev/null)
  local targets=()
  [ "$#" -gt 0 ] && targets=(--target "$@")
  cmake --build "$ROOT/build/$preset" -j "$(job_count)" "${targets[@]}"
}

# The web version into build/web/ (objects in build/web-cmake/). emcc's optimiser needs the
# JavaScript modules of Debian's node packages, which another Node on PATH does not look in.
build_web() {
  export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
  (cd "$ROOT" && emcmake cmake -S platform_web -B build/web-cmake -DCMAKE_BUILD_TYPE=Release >/dev/null)
  cmake --build "$ROOT/build/web-cmake" -j "$(job_count)"
}
