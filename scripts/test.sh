#!/usr/bin/env bash
# Builds and runs every test: the Linux build, the same under the address and undefined-behaviour
# sanitizers, and the Windows build of Kronavell.asi with its tests under Wine (the plug-in in a
# game process with the stand-in ScriptHookV.dll, the INI differential test, the release package).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

echo "=== format ==="
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "every C++ file is formatted with .clang-format"

echo "=== layers ==="
scripts/check-layers.sh

jobs=$(nproc)
for preset in linux linux-asan; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

echo "=== windows ==="
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
scripts/check-imports.sh build/windows/Kronavell.asi
# Under Wine, in a fresh prefix inside build/windows/wine; no display is needed.
ctest --preset windows -j "$jobs"
