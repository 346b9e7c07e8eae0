#!/usr/bin/env bash
# Fails unless the DLL given is 64-bit and imports only DLLs that every Windows has.
set -euo pipefail
dll=$1
x86_64-w64-mingw32-objdump -f "$dll" | grep -q 'file format pei-x86-64' \
    || { echo "$dll is not a 64-bit Windows DLL"; exit 1; }
allowed='^(KERNEL32|USER32|SHELL32|WINMM|XINPUT9_1_0|msvcrt|ADVAPI32|ole32)\.dll$'
status=0
while read -r name; do
    if [[ ! $name =~ $allowed ]]; then
        echo "$dll imports $name, which is not a Windows system DLL"
        status=1
    fi
done < <(x86_64-w64-mingw32-objdump -p "$dll" | awk '/DLL Name:/ {print $3}')
[[ $status -eq 0 ]] && echo "$dll imports only system DLLs"
exit $status
