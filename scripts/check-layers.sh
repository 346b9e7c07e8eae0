#!/usr/bin/env bash
# Checks the includes and the records of src/ three ways:
#
# 1. Every include points down: a folder may include its own headers and those of the folders
#    below it, never those of a folder beside or above it. The layers are listed, with what each
#    holds, in ARCHITECTURE.md; rank() below gives each folder its place.
#
# 2. A part's record (an Owned, src/base/owned.h) is declared in its unit's header as
#    part::<unit>::owned, the const view everyone reads, beside part::<unit>::record, the writable
#    record. Names under part::<unit>:: other than owned are used only in the unit's own folder,
#    and so are namespace aliases of part::<unit> (an alias would let record be named without the
#    pattern); nothing outside a part's header calls writable(). The rule is per folder: the units
#    of one folder may write each other's records, which ARCHITECTURE.md's ownership table says
#    they do not.
#
# 3. No two units (a header and the source file of its name) include each other, directly or
#    round a loop.
#
#     scripts/check-layers.sh [ROOT]     (ROOT: the tree whose src/ is checked; this one by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

rank() {
    case $1 in
    host | platform | base) echo 0 ;;
    draw) echo 1 ;;
    settings) echo 2 ;;
    text) echo 3 ;;
    core) echo 4 ;;
    slowmo) echo 5 ;;
    flash) echo 6 ;;
    menu) echo 7 ;;
    hud) echo 8 ;;
    app) echo 9 ;;
    backend/portable | backend/windows) echo 10 ;;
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
        fromUnit=${path%.*}
        toUnit=${included%.*}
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

# Every part's namespace and the folder of the header that declares its record.
declare -A partFolder
while IFS= read -r header; do
    part=$(sed -nE 's/^namespace part::([a-z_]+) \{.*/\1/p' "$header" | head -n 1)
    if [[ -z $part ]] || [[ $(basename "$header" .h) != "$part" ]]; then
        echo "$header declares a record outside a namespace part::<its unit>"
        status=1
        continue
    fi
    path=${header#src/}
    partFolder[$part]=$(folder "$path")
done < <(grep -rlE 'constinit Owned<' src --include='*.h' | grep -v '^src/base/')
while IFS=: read -r file part name; do
    path=${file#src/}
    if [[ -z ${partFolder[$part]:-} ]]; then
        echo "$file names part::$part::$name, which no header declares"
        status=1
    elif [[ $name != owned && $(folder "$path") != "${partFolder[$part]}" ]]; then
        echo "$file names part::$part::$name, the writable side of a part of ${partFolder[$part]}/"
        status=1
    fi
done < <(grep -rnoE 'part::[a-z_]+::[A-Za-z_]+' src | sed -E 's/^([^:]+):[0-9]+:part::([a-z_]+)::([A-Za-z_]+)$/\1:\2:\3/')
while IFS=: read -r file part; do
    path=${file#src/}
    if [[ -z ${partFolder[$part]:-} || $(folder "$path") != "${partFolder[$part]}" ]]; then
        echo "$file aliases part::$part outside ${partFolder[$part]:-its}/ folder"
        status=1
    fi
done < <(grep -rnoE 'namespace [A-Za-z_]+ *= *(::)?(kv::)?part::[a-z_]+' src |
    sed -E 's/^([^:]+):[0-9]+:.*part::([a-z_]+)$/\1:\2/')
if grep -rnE 'using namespace (::)?(kv::)?part' src; then
    echo "a part's names are used one by one, never through using namespace"
    status=1
fi
while IFS= read -r file; do
    if ! grep -qE 'constinit Owned<' "$file"; then
        echo "$file calls writable() but declares no record"
        status=1
    fi
done < <(grep -rlE '\bwritable\(' src | grep -v '^src/base/')

[[ $status -eq 0 ]] && echo "every include in src/ points down, no units include each other, every part's record is written only from its own folder"
exit $status
