#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them: the library's (with the
# project files, which need the program's Qt core), then the editor's checks
# (offscreen, no display needed), then calvex-verifica on 10 000 sections.
# Only the benchmarks and what they link are built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
CALVEX_TARGET="calvex_bench calvex_bench_checks calvex_bench_verifica" scripts/build.sh build-release \
  -DCMAKE_BUILD_TYPE=Release -DCALVEX_BUILD_APP=ON -DCALVEX_BUILD_TESTS=OFF
build-release/bench/calvex_bench "$@"
QT_QPA_PLATFORM=offscreen build-release/bench/calvex_bench_checks "$@"
build-release/bench/calvex_bench_verifica "$@"
