#!/usr/bin/env bash
# Builds the release package of one commit twice and fails unless both builds made the same
# bytes: Kronavell.asi, Kronavell-<version>.zip and its .sha256 file.
#
# usage: scripts/check-reproducible.sh [COMMIT]     (HEAD by default)
#
# Each build runs in a fresh clone of the commit (uncommitted changes are not part of it), the two
# at source folders of different names and depths, one after the other, with different umasks,
# time zones and locales, and without SOURCE_DATE_EPOCH, so the date comes from the commit as in
# any checkout. Both stay in build/reproducible/ for a look when they differ. JOBS sets the
# parallel jobs (2 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
jobs=${JOBS:-2}
work=$PWD/build/reproducible
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "note: the working tree has uncommitted changes; only commit ${commit:0:12} is built"
fi
rm -rf "$work"
mkdir -p "$work"
start=$SECONDS

# build SOURCE-FOLDER UMASK TZ LOCALE
build() {
    local source=$1
    echo "=== building ${commit:0:12} in ${source#"$PWD"/} (umask $2, TZ=$3, LC_ALL=$4) ==="
    git clone --quiet --shared --no-checkout . "$source"
    git -C "$source" -c advice.detachedHead=false checkout --quiet "$commit"
    (
        umask "$2"
        export TZ=$3 LC_ALL=$4
        unset SOURCE_DATE_EPOCH
        cd "$source"
        nice -n 10 cmake --preset windows -DBUILD_TESTING=OFF >/dev/null
        nice -n 10 cmake --build --preset windows -j "$jobs" --target package >/dev/null
    )
}

first=$work/first/kronavell
second=$work/second/a-longer/path-to/Kronavell-source
build "$first" 022 UTC C
build "$second" 077 KIR-14 C.UTF-8

status=0
echo "=== comparing ==="
package=$(basename "$(ls "$first"/build/windows/Kronavell-*.zip)")
for file in Kronavell.asi "$package" "$package.sha256"; do
    a=$(sha256sum <"$first/build/windows/$file" | cut -d' ' -f1)
    b=$(sha256sum <"$second/build/windows/$file" 2>/dev/null | cut -d' ' -f1 || true)
    if [[ $a == "$b" ]]; then
        echo "same       $a  $file"
    else
        echo "DIFFERENT  $a  $file (first build)"
        echo "           ${b:-(missing)}  $file (second build)"
        status=1
    fi
done
echo "checksum file of both builds:"
sed 's/^/    /' "$first/build/windows/$package.sha256"
elapsed=$((SECONDS - start))
echo "two builds of ${commit:0:12} in $((elapsed / 60)) min $((elapsed % 60)) s: $([[ $status -eq 0 ]] \
    && echo "the same bytes" || echo "they DIFFER (builds kept in ${work#"$PWD"/})")"
exit $status
