#!/usr/bin/env bash
# Builds in release mode and runs the Google Benchmark cases.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DCALVEX_BUILD_APP=OFF -DCALVEX_BUILD_TESTS=OFF
exec build-release/bench/calvex_bench "$@"
