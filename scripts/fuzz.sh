#!/usr/bin/env bash
# Hook for the save-file fuzzers: builds the fuzz preset and runs every fuzz_* target for
# FUZZ_SECONDS (default 60) each, failing on the first finding. Skips when there are none.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

shopt -s nullglob
sources=("$ROOT"/fuzz/*.cpp)
if [ "${#sources[@]}" -eq 0 ]; then
  echo "fuzz: no fuzz targets, skipped"
  exit 0
fi

ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-dev
build_preset fuzz
seconds="${FUZZ_SECONDS:-60}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for src in "${sources[@]}"; do
  name="$(basename "$src" .cpp)"
  exe="$ROOT/build/fuzz/fuzz_$name"
  # A working copy of the seed corpus, so a run never adds files to the committed one.
  mkdir -p "$work/$name"
  if [ -d "$ROOT/fuzz/corpus/$name" ]; then cp -r "$ROOT/fuzz/corpus/$name/." "$work/$name/"; fi
  echo "fuzz: $name for ${seconds}s"
  (cd "$work" && "$exe" -max_total_time="$seconds" -print_final_stats=1 "$work/$name")
done
echo "fuzz: ${#sources[@]} targets, no finding"
