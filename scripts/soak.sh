#!/usr/bin/env bash
# Builds the soak and runs it: the plug-in in the stand-in host for a million frames (or --frames N)
# of random play reproducible from --seed N, checked every frame.
#     scripts/soak.sh [--seed N] [--frames N]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target kronavell_soak
exec build/linux/soak/kronavell_soak "$@"
