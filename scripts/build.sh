#!/usr/bin/env bash
# Configures and builds into the given folder (default: build), with extra
# CMake arguments after it; CALVEX_TARGET builds those targets only (names
# separated by spaces). Prints the
# build log only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
mkdir -p "$dir"
log="$dir/build.log"
if ! { cmake -S . -B "$dir" "$@" &&
  cmake --build "$dir" -j"$(nproc)" ${CALVEX_TARGET:+--target $CALVEX_TARGET}; } >"$log" 2>&1; then
  cat "$log"
  echo "Build failed (log: $log)" >&2
  exit 1
fi
if grep -q 'warning:' "$log"; then
  grep -A3 'warning:' "$log"
fi
