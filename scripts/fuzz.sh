#!/usr/bin/env bash
# Fuzzes the plug-in for longer than the test command's smoke: every target (or the ones named:
# settings, wav, input) for the given number of seconds each (default 600), under clang's
# address and undefined-behaviour sanitizers. New inputs go to build/fuzz/corpus/<target>, and a
# crash to build/fuzz/crash-<target>-*; replay one with build/fuzz/fuzz/fuzz_<target> FILE.
#     scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(settings wav input)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
# Absolute paths: a target may change its working folder as it starts.
for target in "${targets[@]}"; do
    corpus=$PWD/build/fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "=== fuzz_$target for $seconds s ==="
    ASAN_OPTIONS=max_malloc_fill_size=0:quarantine_size_mb=64 \
        nice build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$PWD/build/fuzz/crash-$target-" \
        "$corpus" "$PWD/fuzz/corpus/$target"
done
