#!/usr/bin/env bash
# Fails unless the DLL given is 64-bit, imports ScriptHookV.dll (the host, bound by the loader
# before the plug-in's entry runs) and otherwise only DLLs that every Windows has.
set -euo pipefail
dll=$1
x86_64-w64-mingw32-objdump -f "$dll" | grep -q 'file format pei-x86-64' \
    || { echo "$dll is not a 64-bit Windows DLL"; exit 1; }
allowed='^(KERNEL32|USER32|SHELL32|WINMM|XINPUT9_1_0|msvcrt|ADVAPI32|ole32)\.dll$'
status=0
host=0
while read -r name; do
    if [[ $name == ScriptHookV.dll ]]; then
        host=1
    elif [[ ! $name =~ $allowed ]]; then
        echo "$dll imports $name, which is neither ScriptHookV.dll nor a Windows system DLL"
        status=1
    fi
done < <(x86_64-w64-mingw32-objdump -p "$dll" | awk '/DLL Name:/ {print $3}')
if [[ $host -eq 0 ]]; then
    echo "$dll does not import ScriptHookV.dll"
    status=1
fi
[[ $status -eq 0 ]] && echo "$dll imports ScriptHookV.dll and otherwise only system DLLs"
exit $status
