#!/usr/bin/env bash
# The Wine prefix of the Windows tests, kept inside the build tree so that nothing outside it is
# touched: the prefix, a home folder for Wine and a documents folder that is a real folder (not
# Wine's usual link to the home folder).
#
#   wine_prefix.sh create ROOT                   make a fresh prefix in ROOT (removing an old one)
#   wine_prefix.sh run ROOT FOLDER PROGRAM ARG…  run a Windows program from FOLDER
#   wine_prefix.sh stop ROOT                     end the prefix's Wine processes
set -euo pipefail

command=$1
root=$(realpath -m "$2")
shift 2

export WINEPREFIX=$root/prefix
export HOME=$root/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export WINEDEBUG=-all
# No Mono or Gecko install prompts, no menu entries on the host.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
# The locale decides Wine's ANSI code page (Windows-1252 under this one), which the test of a
# documents folder the ANSI calls cannot name relies on.
export LANG=C.UTF-8
unset LC_ALL LC_CTYPE LANGUAGE

# One server for the whole test run, kept for a minute after the last program ends so that each
# program starts quickly. Like the system programs Wine starts, it must not hold on to the
# caller's output (CTest waits for that to close).
start_server() {
    wineserver -p60 </dev/null >/dev/null 2>&1 || true # 2: already running
}

case $command in
create)
    if [[ -d $WINEPREFIX ]]; then
        wineserver -k 2>/dev/null || true
    fi
    rm -rf "$root"
    mkdir -p "$HOME" "$WINEPREFIX"
    start_server
    wineboot --init </dev/null >/dev/null 2>&1
    for documents in "$WINEPREFIX"/drive_c/users/*/Documents; do
        if [[ -L $documents ]]; then
            rm "$documents"
            mkdir "$documents"
        fi
    done
    ;;
run)
    folder=$1
    program=$(realpath -m "$2")
    shift 2
    cd "$folder"
    start_server
    # The program's output goes through a file: programs Wine starts on the side inherit it.
    log=$(mktemp "$root/run-XXXXXX.log")
    status=0
    wine "$program" "$@" </dev/null >"$log" 2>&1 || status=$?
    cat "$log"
    rm -f "$log"
    exit $status
    ;;
stop)
    wineserver -k 2>/dev/null || true
    ;;
*)
    echo "unknown command: $command" >&2
    exit 2
    ;;
esac
