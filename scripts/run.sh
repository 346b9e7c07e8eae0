#!/usr/bin/env bash
# Builds the plug-in for Linux and runs it inside the stand-in host, narrating what it does.
# The settings file goes to build/linux/sandbox-documents (a fresh one each run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target kronavell_sandbox kronavell_sounds
documents=build/linux/sandbox-documents
rm -rf "$documents" && mkdir -p "$documents"
export XDG_DOCUMENTS_DIR="$PWD/$documents"
cd build/linux/game
exec ../tools/kronavell_sandbox "$@"
