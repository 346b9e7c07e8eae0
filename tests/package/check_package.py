#!/usr/bin/env python3
"""Unpacks the release zip and checks what a player gets.

usage: check_package.py PACKAGE.zip SETTINGS_TABLE.h

- exactly Kronavell.asi and readme.txt at the top, and the four sounds in Kronavell/sounds/;
- Kronavell.asi is a 64-bit Windows DLL;
- each sound is 16-bit PCM with the canonical 44-byte header, its sizes matching the file;
- readme.txt has Windows line ends and documents every settings key with its default value,
  under its section, as the plug-in writes it (the keys come from the tests' settings table).
"""
import re
import struct
import sys
import tempfile
import zipfile
from pathlib import Path

SOUNDS = ["shot_slowmo.wav", "slowdown.wav", "speedup.wav", "testsound.wav"]
failures = []


def check(ok, what):
    print(("  ok   " if ok else "  FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def check_layout(names):
    files = sorted(name for name in names if not name.endswith("/"))
    expected = sorted(["Kronavell.asi", "readme.txt"] +
                      ["Kronavell/sounds/" + sound for sound in SOUNDS])
    check(files == expected, f"the package holds exactly {expected} (it holds {files})")


def check_dll(path):
    data = path.read_bytes()
    pe = struct.unpack_from("<I", data, 0x3C)[0] if len(data) > 0x40 else 0
    check(data[:2] == b"MZ" and data[pe:pe + 4] == b"PE\0\0" and
          struct.unpack_from("<H", data, pe + 4)[0] == 0x8664,
          "Kronavell.asi is a 64-bit Windows library")


def check_wav(path):
    data = path.read_bytes()
    ok = len(data) >= 44
    if ok:
        (riff, riff_size, wave, fmt, fmt_size, audio_format, channels, rate, byte_rate,
         block_align, bits, data_id, data_size) = struct.unpack_from("<4sI4s4sIHHIIHH4sI", data)
        ok = (riff == b"RIFF" and riff_size == len(data) - 8 and wave == b"WAVE" and
              fmt == b"fmt " and fmt_size == 16 and audio_format == 1 and bits == 16 and
              channels >= 1 and block_align == channels * 2 and byte_rate == rate * block_align and
              data_id == b"data" and data_size == len(data) - 44 and data_size > 0)
    check(ok, f"{path.name}: 16-bit PCM with the canonical 44-byte header")


def settings_keys(table_header):
    entries = re.findall(r'\{"([^"]+)", "([^"]+)", (-?\d+)\}', table_header.read_text())
    check(len(entries) == 30, f"the settings table has 30 keys (found {len(entries)})")
    return entries


def check_readme(path, keys):
    data = path.read_bytes()
    check(b"\n" in data and data.count(b"\n") == data.count(b"\r\n"),
          "readme.txt has Windows line ends")
    lines = data.decode("ascii").split("\r\n")
    section = None
    documented = set()
    for line in lines:
        header = re.match(r"\[([A-Za-z ]+)\]", line)
        if header:
            section = header.group(1)
            continue
        setting = re.match(r"([A-Za-z ]+)=(-?\d+)\s", line + " ")
        if section and setting:
            documented.add((section, setting.group(1), setting.group(2)))
    for section_name, key, default in keys:
        check((section_name, key, default) in documented,
              f"readme.txt documents [{section_name}] {key}={default}")
    text = "\r\n".join(lines)
    for needle in ["Script Hook V", "Unable to open", "MIT", "Documents\\Kronavell\\config"]:
        check(needle in text, f"readme.txt mentions {needle!r}")


def main():
    package, table_header = Path(sys.argv[1]), Path(sys.argv[2])
    if not check(package.is_file(), f"{package.name} was built"):
        return 1
    keys = settings_keys(table_header)
    with zipfile.ZipFile(package) as archive, tempfile.TemporaryDirectory() as folder:
        check_layout(archive.namelist())
        archive.extractall(folder)
        root = Path(folder)
        if (root / "Kronavell.asi").is_file():
            check_dll(root / "Kronavell.asi")
        for sound in SOUNDS:
            if check((root / "Kronavell" / "sounds" / sound).is_file(), f"{sound} is unpacked"):
                check_wav(root / "Kronavell" / "sounds" / sound)
        if (root / "readme.txt").is_file():
            check_readme(root / "readme.txt", keys)
    print("package: " + ("passed" if not failures else f"{len(failures)} check(s) FAILED"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
