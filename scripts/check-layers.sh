#!/usr/bin/env bash
# Checks the includes and the records of src/ four ways:
#
# 1. Every include points down: a folder may include its own headers and those of the folders
#    below it, never those of a folder beside or above it. The layers are listed, with what each
#    holds, in ARCHITECTURE.md; rank() below gives each folder its place.
#
# 2. A part's writable record (a header named after its unit, name_state.h) is included only from
#    its own folder: the other parts read it through the part's functions.
#
# 3. No two units (a header and the source file of its name) include each other, directly or
#    round a loop.
#
# 4. A part's record (an Owned, src/base/owned.h) has its writer defined only by its own unit: the
#    unit's source file or its name_state.h.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
    case $1 in
    host | platform | base) echo 0 ;;
    draw) echo 1 ;;
    settings) echo 2 ;;
    core) echo 3 ;;
    slowmo) echo 4 ;;
    flash) echo 5 ;;
    menu) echo 6 ;;
    hud) echo 7 ;;
    app) echo 8 ;;
    backend/portable | backend/windows) echo 9 ;;
    *) echo "unknown" ;;
    esac
}

# The folder a path under src/ belongs to: the back ends by their sub-folder, the rest by the first.
folder() {
    case $1 in
    backend/*/*) echo "${1%/*}" ;;
    *) echo "${1%%/*}" ;;
    esac
}

status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r file; do
    path=${file#src/}
    from=$(folder "$path")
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
        if [[ $included == *_state.h && $from != "$to" ]]; then
            echo "$file includes $included, the writable record of another part"
            status=1
        fi
        # A unit's writable record (name_state.h) belongs to the unit.
        fromUnit=${path%.*}
        fromUnit=${fromUnit%_state}
        toUnit=${included%.*}
        toUnit=${toUnit%_state}
        if [[ $fromUnit != "$toUnit" ]]; then
            echo "$fromUnit $toUnit" >>"$edges"
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

# tsort orders the units so that every unit comes after those it includes; it reports every loop
# it has to break on the way.
if ! loops=$(tsort "$edges" 2>&1 >/dev/null) || [[ -n $loops ]]; then
    echo "units include each other round a loop:"
    echo "$loops"
    status=1
fi

# The namespace of a unit's record: the innermost namespace around its Owned in the header.
recordNamespace() {
    awk '/^namespace [A-Za-z_:]+ \{/ { ns = $2; sub(/^kv::/, "", ns) }
         /constinit Owned</ { print ns; exit }' "$1"
}
# The namespace of the record a file's Writer writes: "struct ns::Writer {", or "struct Writer {"
# inside "namespace kv::ns {".
writerNamespace() {
    local named
    named=$(sed -nE 's/.*struct ([A-Za-z_]+)::Writer \{.*/\1/p' "$1" | head -n 1)
    if [[ -n $named ]]; then
        echo "$named"
    else
        sed -nE 's/^namespace kv::([A-Za-z_]+) \{.*/\1/p' "$1" | head -n 1
    fi
}
while IFS= read -r file; do
    unit=${file%.*}
    unit=${unit%_state}
    if [[ ! -f $unit.h ]] || ! grep -q 'constinit Owned<' "$unit.h"; then
        echo "$file defines a Writer, but $unit.h owns no record"
        status=1
    elif [[ $(writerNamespace "$file") != "$(recordNamespace "$unit.h")" ]]; then
        echo "$file defines the Writer of $(writerNamespace "$file")::, not of its own record"
        status=1
    fi
done < <(grep -rlE 'struct ([A-Za-z_]+::)?Writer \{' src)

[[ $status -eq 0 ]] && echo "every include in src/ points down, no part includes another's record, no units include each other, every writer belongs to its record's unit"
exit $status
