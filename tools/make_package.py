#!/usr/bin/env python3
"""Makes the release zip and its checksum file, the same bytes from the same inputs.

usage: make_package.py PACKAGE.zip EPOCH [--list NAME]... NAME=FILE...

Each NAME=FILE puts FILE into the zip as NAME (a path with "/"). Every entry carries the time
EPOCH (seconds since 1970, UTC: the commit's time; 1980, the earliest a zip can hold, if
earlier), permissions 644 for files and 755 for folders, and the entries come sorted by name,
each folder before what it holds; nothing of the machine (owner, time of the build, order of the
file system) goes in.

Beside the zip, PACKAGE.zip.sha256 lists the SHA-256 of the zip and of every entry named with
--list, one "<checksum>  <name>" line each, as sha256sum writes them.
"""
import hashlib
import sys
import time
import zipfile
from pathlib import Path, PurePosixPath

EARLIEST_ZIP_TIME = (1980, 1, 1, 0, 0, 0)
FILE_MODE = 0o100644
FOLDER_MODE = 0o040755
MSDOS_FOLDER = 0x10
UNIX = 3


def zip_time(epoch):
    fields = tuple(time.gmtime(epoch)[:6])
    return max(fields, EARLIEST_ZIP_TIME)


def entry(name, date_time, mode):
    info = zipfile.ZipInfo(name, date_time)
    info.create_system = UNIX
    info.external_attr = mode << 16
    if name.endswith("/"):
        info.external_attr |= MSDOS_FOLDER
    else:
        info.compress_type = zipfile.ZIP_DEFLATED
    return info


def folders_of(names):
    folders = set()
    for name in names:
        for parent in PurePosixPath(name).parents:
            if str(parent) != ".":
                folders.add(str(parent) + "/")
    return folders


def sha256(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


def main(argv):
    package, epoch = Path(argv[0]), int(argv[1])
    listed, files = [], {}
    arguments = iter(argv[2:])
    for argument in arguments:
        if argument == "--list":
            listed.append(next(arguments))
        else:
            name, _, source = argument.partition("=")
            files[name] = Path(source)
    unknown = [name for name in listed if name not in files]
    if unknown or not files:
        sys.exit(f"make_package.py: nothing to list as {unknown}" if unknown else __doc__)

    date_time = zip_time(epoch)
    names = sorted(set(files) | folders_of(files))
    with zipfile.ZipFile(package, "w") as archive:
        for name in names:
            if name.endswith("/"):
                archive.writestr(entry(name, date_time, FOLDER_MODE), b"")
            else:
                archive.writestr(entry(name, date_time, FILE_MODE), files[name].read_bytes(),
                                 compresslevel=9)

    lines = [f"{sha256(package)}  {package.name}"]
    lines += [f"{sha256(files[name])}  {PurePosixPath(name).name}" for name in listed]
    Path(f"{package}.sha256").write_text("\n".join(lines) + "\n", newline="\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
