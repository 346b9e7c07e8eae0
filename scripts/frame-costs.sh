#!/usr/bin/env bash
# Measures what the settings file costs the game's frame on the real Kronavell.asi under Wine (a
# frame that saves a setting, a key capture's full save, the take-in of a file edited elsewhere,
# each against idle frames) and fails when one is above its goal. Times depend on the machine, so
# this is not part of the tests; it needs the windows preset built (scripts/test.sh builds it).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/windows
if [ ! -f "$build/kronavell_game.exe" ]; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$(nproc)"
fi
tests/wine/wine_prefix.sh create "$PWD/$build/wine" >/dev/null
status=0
tests/wine/wine_prefix.sh run "$PWD/$build/wine" "$PWD/$build/game" "$PWD/$build/kronavell_game.exe" \
    frame-costs | grep -v '^fixme' || status=$?
tests/wine/wine_prefix.sh stop "$PWD/$build/wine"
exit $status
