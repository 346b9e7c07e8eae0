#!/usr/bin/env python3
"""Reads the version resource of a Windows DLL, the way Windows' file properties do.

usage: version_resource.py FILE.dll    prints what it holds

read_version(data) follows the PE format: the resource directory (data directory 2) down to type
16 (RT_VERSION), then the VS_VERSIONINFO tree: its fixed part (VS_FIXEDFILEINFO) and the
StringFileInfo and VarFileInfo blocks. It returns None when the DLL has no version resource.
"""
import struct
import sys
from pathlib import Path

RT_VERSION = 16
FIXED_SIGNATURE = 0xFEEF04BD
# Where the data directories start in the optional header of a 32-bit (PE32) and a 64-bit (PE32+)
# image.
DIRECTORIES_AT = {0x10B: 96, 0x20B: 112}


class Format(Exception):
    pass


def unpack(fmt, data, offset):
    if offset < 0 or offset + struct.calcsize(fmt) > len(data):
        raise Format(f"{fmt} at {offset:#x} lies outside the file")
    return struct.unpack_from(fmt, data, offset)


def resource_section(data):
    """The resource directory's file offset, and the RVA and file offset of its section; or
    None."""
    if data[:2] != b"MZ":
        raise Format("no MZ header")
    pe = unpack("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise Format("no PE signature")
    sections, optional_size = unpack("<H", data, pe + 6)[0], unpack("<H", data, pe + 20)[0]
    optional = pe + 24
    magic = unpack("<H", data, optional)[0]
    if magic not in DIRECTORIES_AT:
        raise Format(f"unknown optional header {magic:#x}")
    directories = optional + DIRECTORIES_AT[magic]
    count = unpack("<I", data, directories - 4)[0]
    if count <= 2:
        return None
    rva, size = unpack("<II", data, directories + 2 * 8)
    if rva == 0 or size == 0:
        return None
    table = optional + optional_size
    for index in range(sections):
        virtual_size, address, raw_size, raw_offset = unpack("<IIII", data, table + 40 * index + 8)
        if address <= rva < address + max(virtual_size, raw_size):
            return raw_offset + rva - address, address, raw_offset
    raise Format("the resource directory lies in no section")


def directory_entries(data, base, offset):
    """(id or None, is_directory, offset) of each entry of the resource directory at offset."""
    named, numbered = unpack("<HH", data, base + offset + 12)
    for index in range(named + numbered):
        name, target = unpack("<II", data, base + offset + 16 + 8 * index)
        key = None if name & 0x80000000 else name
        yield key, bool(target & 0x80000000), target & 0x7FFFFFFF


def find_version_data(data):
    found = resource_section(data)
    if found is None:
        return None
    base, section_rva, section_offset = found
    for key, is_directory, offset in directory_entries(data, base, 0):
        if key != RT_VERSION or not is_directory:
            continue
        for _, is_name_directory, name_offset in directory_entries(data, base, offset):
            if not is_name_directory:
                continue
            for language, is_leaf_directory, leaf in directory_entries(data, base, name_offset):
                if is_leaf_directory:
                    continue
                rva, size = unpack("<II", data, base + leaf)
                start = section_offset + rva - section_rva
                return language, data[start:start + size]
    return None


def align4(offset):
    return (offset + 3) & ~3


def node(block, offset):
    """One VS_VERSIONINFO node: (key, value bytes, is_text, children's offsets, end)."""
    length, value_length, value_type = unpack("<HHH", block, offset)
    end = offset + length
    if length < 6 or end > len(block):
        raise Format(f"a version node at {offset:#x} of length {length}")
    key_start = offset + 6
    key_end = key_start
    while block[key_end:key_end + 2] != b"\0\0":
        key_end += 2
        if key_end >= end:
            raise Format("a version node's key has no end")
    key = block[key_start:key_end].decode("utf-16-le")
    value_start = align4(key_end + 2)
    value_bytes = value_length * 2 if value_type == 1 else value_length
    value = block[value_start:min(value_start + value_bytes, end)]
    children = []
    child = align4(value_start + value_bytes)
    while child < end:
        children.append(child)
        child = align4(child + unpack("<H", block, child)[0])
    return key, value, value_type == 1, children, end


def text(value):
    return value.decode("utf-16-le").split("\0", 1)[0]


def read_version(data):
    found = find_version_data(data)
    if found is None:
        return None
    language, block = found
    key, value, _, children, _ = node(block, 0)
    if key != "VS_VERSION_INFO" or len(value) < 52:
        raise Format(f"the version resource starts with {key!r} and {len(value)} fixed bytes")
    fixed = struct.unpack_from("<13I", value)
    if fixed[0] != FIXED_SIGNATURE:
        raise Format(f"fixed file info signature {fixed[0]:#x}")
    info = {
        "language": language,
        "file_version": (fixed[2] >> 16, fixed[2] & 0xFFFF, fixed[3] >> 16, fixed[3] & 0xFFFF),
        "product_version": (fixed[4] >> 16, fixed[4] & 0xFFFF, fixed[5] >> 16, fixed[5] & 0xFFFF),
        "file_flags": fixed[7] & fixed[6],
        "file_os": fixed[8],
        "file_type": fixed[9],
        "strings": {},
        "translations": [],
    }
    for child in children:
        block_key, _, _, tables, _ = node(block, child)
        if block_key == "StringFileInfo":
            for table in tables:
                table_key, _, _, strings, _ = node(block, table)
                entries = info["strings"].setdefault(table_key, {})
                for string in strings:
                    name, string_value, _, _, _ = node(block, string)
                    entries[name] = text(string_value)
        elif block_key == "VarFileInfo":
            for var in tables:
                name, var_value, _, _, _ = node(block, var)
                if name == "Translation":
                    info["translations"] += [
                        struct.unpack_from("<HH", var_value, at)
                        for at in range(0, len(var_value) - 3, 4)]
    return info


def main():
    info = read_version(Path(sys.argv[1]).read_bytes())
    if info is None:
        print(f"{sys.argv[1]} has no version resource")
        return 1
    print(f"language {info['language']:#06x}")
    print("file version " + ".".join(map(str, info["file_version"])))
    print("product version " + ".".join(map(str, info["product_version"])))
    print(f"file type {info['file_type']}, os {info['file_os']:#x}, flags {info['file_flags']:#x}")
    for table, entries in info["strings"].items():
        for name, value in entries.items():
            print(f"{table} {name}: {value}")
    for language, codepage in info["translations"]:
        print(f"translation {language:#06x} {codepage}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
