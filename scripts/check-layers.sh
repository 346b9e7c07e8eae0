#!/usr/bin/env bash
# Fails when an include in src/ points up: every folder may include its own headers and those of
# the folders below it, never those of a folder beside or above it.
#
#   app/                start-up, main loop, library entry, start-up notices
#   slowmo/  flash/     the subsystems the main loop drives
#   display/            drawing, menu, indicator, notice box, overlay
#   settings/           the settings record and its file
#   core/               ScriptState and the shared services (input, sound, countdown, links)
#   host/  platform/    the two seams
#
# The platform back ends (platform/portable, platform/windows) bind the seams from outside the
# logic, and the Windows DLL entry calls the library entry: they stand above everything.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
    case $1 in
    host | platform) echo 0 ;;
    core) echo 1 ;;
    settings) echo 2 ;;
    display) echo 3 ;;
    slowmo | flash) echo 4 ;;
    app) echo 5 ;;
    platform/portable | platform/windows) echo 6 ;;
    *) echo "unknown" ;;
    esac
}

# The folder a path under src/ belongs to: the back ends by their sub-folder, the rest by the first.
folder() {
    case $1 in
    platform/portable/* | platform/windows/*) echo "${1%/*}" ;;
    *) echo "${1%%/*}" ;;
    esac
}

status=0
while IFS= read -r file; do
    from=$(folder "${file#src/}")
    fromRank=$(rank "$from")
    while IFS= read -r included; do
        to=$(folder "$included")
        toRank=$(rank "$to")
        if [[ $fromRank == unknown || $toRank == unknown ]]; then
            echo "$file includes $included: folder not in the layer table of $0"
            status=1
        elif [[ $from != "$to" && $toRank -ge $fromRank ]]; then
            echo "$file includes $included, which is not below $from"
            status=1
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

[[ $status -eq 0 ]] && echo "every include in src/ points down"
exit $status
