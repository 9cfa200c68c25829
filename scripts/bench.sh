#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them. With Qt (the program's
# build) they include project files; only the benchmark and what it links are
# built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
CALVEX_TARGET=calvex_bench scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release \
  -DCALVEX_BUILD_APP=ON -DCALVEX_BUILD_TESTS=OFF
exec build-release/bench/calvex_bench "$@"
