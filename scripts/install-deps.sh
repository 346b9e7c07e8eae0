#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
#
#   scripts/install-deps.sh          everything: the Linux build, its tests and tools, the
#                                    sanitizer and fuzz builds (clang), the Windows build (MinGW)
#                                    and its tests (Wine)
#   scripts/install-deps.sh --demo   only what the Linux build of the sandbox and its demo need
#   scripts/install-deps.sh --list [--demo]   prints the packages and installs nothing
set -euo pipefail

# The Linux preset: the compiler and build tools, the sounds' generator, the sandbox's libraries
# (stb for PNG files and fonts, SDL2 for the live window, the DejaVu face and a face for Chinese,
# Japanese and Korean) and the test and benchmark libraries its configuration looks for.
demo=(cmake ninja-build g++ python3 pkgconf libstb-dev libsdl2-dev fonts-dejavu-core
      fonts-wqy-microhei googletest libgtest-dev libgmock-dev libbenchmark-dev)
# The rest of the test command: the format check, clang with its sanitizer and fuzzer runtimes,
# the MinGW-w64 cross compiler, Wine, the release package's zip tools, a virtual display for
# the live window's test, and valgrind for the instruction count per tick.
rest=(clang-format clang libclang-rt-dev g++-mingw-w64-x86-64-posix wine wine64 zip unzip
      xvfb xauth valgrind)

packages=("${demo[@]}" "${rest[@]}")
list=false
for argument in "$@"; do
    case "$argument" in
    --demo) packages=("${demo[@]}") ;;
    --list) list=true ;;
    *)
        echo "usage: $0 [--demo] [--list]" >&2
        exit 2
        ;;
    esac
done
if $list; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
fi
