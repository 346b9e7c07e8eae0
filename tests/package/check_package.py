#!/usr/bin/env python3
"""Unpacks the release zip and checks what a player gets.

usage: check_package.py PACKAGE.zip SETTINGS_TABLE.h

- the package is Kronavell-0.8a.zip, with Kronavell-0.8a.zip.sha256 beside it listing the
  SHA-256 of the zip and of the Kronavell.asi inside it, as sha256sum writes them;
- exactly Kronavell.asi and readme.txt at the top, and the four sounds in Kronavell/sounds/;
- the entries carry nothing of the machine that made them: sorted by name, one time for all,
  permissions 644 (files) and 755 (folders), no extra fields (owner, access times);
- Kronavell.asi is a 64-bit Windows DLL with a version resource: version 0.8a, numbered 0.8.1.0,
  its product name, description and original file name;
- each sound is 16-bit PCM with the canonical 44-byte header, its sizes matching the file;
- readme.txt has Windows line ends, documents every settings key with its default value, under
  its section, as the plug-in writes it (the keys come from the tests' settings table), and
  tells how to check Kronavell.asi against the checksum file.
"""
import hashlib
import re
import struct
import sys
import tempfile
import zipfile
from pathlib import Path

from version_resource import Format, read_version

SOUNDS = ["shot_slowmo.wav", "slowdown.wav", "speedup.wav", "testsound.wav"]
VERSION_TEXT = "0.8a"
VERSION_NUMBERS = (0, 8, 1, 0)
VERSION_STRINGS = {
    "FileDescription": "Script Hook V plug-in: slow motion and Flash mode for Grand Theft Auto V",
    "FileVersion": "0.8a",
    "ProductVersion": "0.8a",
    "ProductName": "Kronavell",
    "OriginalFilename": "Kronavell.asi",
}
US_ENGLISH, UNICODE, VFT_DLL = 0x409, 1200, 2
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


def check_entries(infos):
    names = [info.filename for info in infos]
    check(names == sorted(names), f"the entries are in name order ({names})")
    times = {info.date_time for info in infos}
    check(len(times) == 1, f"every entry carries the same time (they carry {sorted(times)})")
    modes = {info.filename: info.external_attr >> 16 for info in infos}
    expected = {name: 0o40755 if name.endswith("/") else 0o100644 for name in names}
    check(modes == expected, "files have permissions 644 and folders 755 "
          f"({ {name: oct(mode) for name, mode in modes.items()} })")
    extras = [info.filename for info in infos if info.extra]
    check(not extras, f"no entry has extra fields ({extras})")


def check_checksums(package, asi):
    listing = package.with_name(package.name + ".sha256")
    if not check(listing.is_file(), f"{listing.name} lies beside the package"):
        return
    lines = listing.read_bytes().split(b"\n")
    check(lines[-1] == b"" and b"\r" not in listing.read_bytes(),
          f"{listing.name} has Unix line ends and ends with one")
    listed = {}
    for line in lines[:-1]:
        match = re.fullmatch(rb"([0-9a-f]{64})  (\S+)", line)
        if check(match is not None, f"{listing.name}: {line!r} is a sha256sum line"):
            listed[match.group(2).decode()] = match.group(1).decode()
    check(list(listed) == [package.name, "Kronavell.asi"],
          f"{listing.name} lists {package.name} and Kronavell.asi (it lists {list(listed)})")
    for name, path in [(package.name, package), ("Kronavell.asi", asi)]:
        actual = hashlib.sha256(path.read_bytes()).hexdigest()
        check(listed.get(name) == actual, f"{listing.name} gives the SHA-256 of {name}, {actual}")


def check_dll(path):
    data = path.read_bytes()
    pe = struct.unpack_from("<I", data, 0x3C)[0] if len(data) > 0x40 else 0
    check(data[:2] == b"MZ" and data[pe:pe + 4] == b"PE\0\0" and
          struct.unpack_from("<H", data, pe + 4)[0] == 0x8664,
          "Kronavell.asi is a 64-bit Windows library")
    try:
        version = read_version(data)
    except Format as error:
        check(False, f"Kronavell.asi's version resource can be read ({error})")
        return
    if not check(version is not None, "Kronavell.asi has a version resource"):
        return
    check(version["file_version"] == VERSION_NUMBERS and
          version["product_version"] == VERSION_NUMBERS,
          f"its file and product version numbers are {VERSION_NUMBERS} "
          f"({version['file_version']}, {version['product_version']})")
    check(version["file_type"] == VFT_DLL and version["file_flags"] == 0,
          "it describes a DLL, released (no debug or pre-release flag)")
    tables = {table.upper(): strings for table, strings in version["strings"].items()}
    check(list(tables) == ["040904B0"], f"its texts are in one table, US English and Unicode "
          f"({list(tables)})")
    strings = tables.get("040904B0", {})
    for name, value in VERSION_STRINGS.items():
        check(strings.get(name) == value, f"its {name} is {value!r} ({strings.get(name)!r})")
    check(version["translations"] == [(US_ENGLISH, UNICODE)] and
          version["language"] == US_ENGLISH,
          f"it is in US English, Unicode ({version['translations']}, {version['language']:#x})")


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
    check(len(entries) > 0, "the settings table's keys are found")
    return entries


def check_readme(path, keys):
    data = path.read_bytes()
    check(b"\n" in data and data.count(b"\n") == data.count(b"\r\n"),
          "readme.txt has Windows line ends")
    # UTF-8 with a byte-order mark, so that every Notepad shows the languages' own names.
    check(data.startswith(b"\xef\xbb\xbf"), "readme.txt is UTF-8 with a byte-order mark")
    lines = data.decode("utf-8-sig").split("\r\n")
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
    for needle in ["Script Hook V", "Unable to open", "MIT", "Documents\\Kronavell\\config",
                   "Deutsch", "Русский", "日本語", "language.txt",
                   "certutil -hashfile Kronavell.asi SHA256",
                   f"Kronavell-{VERSION_TEXT}.zip.sha256"]:
        check(needle in text, f"readme.txt mentions {needle!r}")


def main():
    package, table_header = Path(sys.argv[1]), Path(sys.argv[2])
    if not check(package.is_file(), f"{package.name} was built"):
        return 1
    check(package.name == f"Kronavell-{VERSION_TEXT}.zip",
          f"the package is named after version {VERSION_TEXT} ({package.name})")
    keys = settings_keys(table_header)
    with zipfile.ZipFile(package) as archive, tempfile.TemporaryDirectory() as folder:
        check_layout(archive.namelist())
        check_entries(archive.infolist())
        archive.extractall(folder)
        root = Path(folder)
        if (root / "Kronavell.asi").is_file():
            check_dll(root / "Kronavell.asi")
            check_checksums(package, root / "Kronavell.asi")
        for sound in SOUNDS:
            if check((root / "Kronavell" / "sounds" / sound).is_file(), f"{sound} is unpacked"):
                check_wav(root / "Kronavell" / "sounds" / sound)
        if (root / "readme.txt").is_file():
            check_readme(root / "readme.txt", keys)
    print("package: " + ("passed" if not failures else f"{len(failures)} check(s) FAILED"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
