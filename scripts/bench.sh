#!/usr/bin/env bash
# Builds the benchmarks and runs them (any Google Benchmark flag is passed on, for example
# --benchmark_filter='^(tick|floor)/'). Ends with each tick case beside its floor, and fails when a
# steady tick allocated.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target kronavell_bench
exec build/linux/bench/kronavell_bench "$@"
