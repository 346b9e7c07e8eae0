#!/usr/bin/env bash
# Builds the plug-in for Linux and runs the sandbox's demo scenario inside the stand-in host: a
# timeline of what the player notices, and pictures of the game's screen and of the Flash run.
# The settings file goes to build/linux/sandbox-documents (a fresh one each run), the pictures to
# build/linux/sandbox-pictures. Arguments go to the sandbox: a scenario file, --screenshots DIR,
# --live (a window to play in by hand).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --demo
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$(nproc)" --target kronavell_sandbox kronavell_sounds
documents=build/linux/sandbox-documents
rm -rf "$documents" && mkdir -p "$documents"
export XDG_DOCUMENTS_DIR="$PWD/$documents"
root=$PWD
# Scenario paths given relative to where the command was started stay valid in the game folder.
args=()
for argument in "$@"; do
    if [[ -f "$argument" ]]; then
        args+=("$(realpath "$argument")")
    else
        args+=("$argument")
    fi
done
cd build/linux/game
exec "$root/build/linux/tools/kronavell_sandbox" "${args[@]}"
