#!/usr/bin/env bash
# The layer check refuses what it promises to: each case plants one fault in a copy of src/ and
# expects the check to fail, naming it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check=$root/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
expect_refusal() {
    local name=$1 file=$2 line=$3 says=$4
    rm -rf "$work/src"
    cp -r "$root/src" "$work/src"
    printf '%s\n' "$line" >>"$work/src/$file"
    if output=$("$check" "$work" 2>&1); then
        echo "FAIL $name: the check passed"
        status=1
    elif [[ $output != *"$says"* ]]; then
        echo "FAIL $name: the check did not say \"$says\":"
        echo "$output"
        status=1
    else
        echo "ok   $name"
    fi
}

cp -r "$root/src" "$work/src"
"$check" "$work" >/dev/null || { echo "FAIL the unchanged copy does not pass"; exit 1; }

expect_refusal "an include that points up" settings/settings.cpp '#include "menu/menu.h"' \
    "which is not below settings"
expect_refusal "a writable record named outside its folder" hud/screen.cpp \
    'inline auto& sneaky = kv::part::settings::record;' "the writable side of a part of settings/"
expect_refusal "a namespace alias of a part outside its folder" hud/screen.cpp \
    'namespace sneaky = kv::part::settings;' "aliases part::settings outside settings/"
expect_refusal "using namespace on a part" hud/screen.cpp 'using namespace part::menu;' \
    "never through using namespace"
expect_refusal "two units that include each other" menu/contact.h '#include "menu/pages.h"' \
    "round a loop"
exit $status
