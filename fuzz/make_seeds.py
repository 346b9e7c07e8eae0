#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/.

The targets read their inputs with libFuzzer's FuzzedDataProvider, which takes integers and
booleans from the end of the input; each seed is therefore laid out back to front.
"""
import os
import re
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(here, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


class Stream:
    """Values in the order the target consumes them; bytes() lays them out back to front."""

    def __init__(self):
        self.consumed = bytearray()

    def byte(self, value):
        self.consumed.append(value & 0xFF)

    def u32(self, value):
        # An integer is read from the last byte backwards, most significant byte first.
        for shift in (24, 16, 8, 0):
            self.byte(value >> shift)

    def bytes(self, front=b""):
        return front + bytes(reversed(self.consumed))


# --- settings: a file, then (from the back) up to 8 operations ---
# The keys come from the plug-in's own table of settings, in the order of a full save.
ROW = re.compile(r'(unsigned|signed|flag)Key\("([^"]+)", "([^"]+)", &Settings::\w+, ([^)]+)\)')
PAD_BUTTONS = {"pad::dpadUp": 1, "pad::dpadDown": 2, "pad::dpadLeft": 4, "pad::dpadRight": 8,
               "pad::rightThumb": 128}
with open(os.path.join(here, "..", "src", "settings", "setting_keys.h"), encoding="utf-8") as f:
    rows = [(m.group(2), m.group(3), m.group(4).strip()) for m in ROW.finditer(f.read())]
# The file as a start-up after the first writes it: every key at its built-in value but the
# welcome's flag, cleared.
full = b""
section = None
for row_section, key, built_in in rows:
    if (row_section, key) == ("Startup", "First Start"):
        built_in = "0"
    if row_section != section:
        section = row_section
        full += b"[" + section.encode() + b"]\r\n"
    value = PAD_BUTTONS.get(built_in, built_in)
    full += key.encode() + b"=" + str(int(value)).encode() + b"\r\n"


def key_index(section, key):
    return rows.index(next(row for row in rows if row[0] == section and row[1] == key))


edited = (b"; my notes\n[Options]\nvolume = 0x40 ; loud\n  Slowmo Step=-3\nmine=1\n\n[keys]\n"
          b"menu\n[Options]\nVolume=7\n[Other]\nSlow Down=1\n")
ops = Stream()
ops.byte(3)  # three operations
# A key index one past the last key asks for a full save.
full_save = len(rows)
for key, value in ((key_index("Saved", "Timescale"), 42), (key_index("Options", "Walk On Water"), 5),
                   (full_save, 0)):
    ops.byte(key)
    ops.u32(value)
write("settings", "full", ops.bytes(full))
write("settings", "edited", ops.bytes(edited))
write("settings", "utf16", ops.bytes(b"\xff\xfe" + "[Saved]\r\nTimescale=30\r\nnote=\u00e9\r\n".encode("utf-16-le")))
write("settings", "empty", b"")

# --- wav: a file, then the factor's 32 bits at the end ---
def wav(samples, declared=None):
    data = b"".join(struct.pack("<h", s) for s in samples)
    length = len(data) if declared is None else declared
    header = (b"RIFF" + struct.pack("<I", 36 + length) + b"WAVEfmt " +
              struct.pack("<IHHIIHH", 16, 1, 1, 44100, 88200, 2, 16) + b"data" + struct.pack("<I", length))
    return header + data


def with_factor(image, factor):
    stream = Stream()
    stream.u32(struct.unpack(">I", struct.pack(">f", factor))[0])
    return stream.bytes(image)


write("wav", "half", with_factor(wav([0, 1000, -1000, 32767, -32768]), 0.5))
write("wav", "louder", with_factor(wav([30000, -30000, 5]), 3.0))
write("wav", "odd", with_factor(wav([1, 2, 3]) + b"\x01", 0.25))
write("wav", "short", with_factor(b"RIFF\x10\x00\x00\x00WAVE", 0.7))

# --- input: operations until the input runs out ---
KEY, PRESS, RELEASE, PAD, CLOCK, WRAP, FRAME_MS, CONTROL, PLAYER, PLACE, OPTIONS, FRAMES = range(12)
TOGGLE, SLOW, FAST, MENU, FLASH, INDICATOR, UP, DOWN, LEFT, RIGHT, ENTER = range(11)


def session(steps):
    s = Stream()
    s.byte(0)  # no notice on screen
    for step in steps:
        for value in step:
            s.byte(value)
    return s.bytes()


def tap(key, frames=2):
    return [(PRESS, key), (FRAMES, frames - 1), (RELEASE,), (FRAMES, 3)]


menu_tour = [(FRAMES, 3)] + tap(MENU) + tap(DOWN) + tap(ENTER) + tap(DOWN) + tap(ENTER) + \
    [(PRESS, FLASH), (FRAMES, 3), (RELEASE,)] + tap(UP) + tap(RIGHT) + tap(LEFT) + [(FRAMES, 3)]
flash_run = [(OPTIONS, 1, 0, 1, 1, 0, 1)] + tap(FLASH) + \
    [(CONTROL, 0, 1, 254), (CONTROL, 1, 1, 254), (FRAMES, 3), (FRAMES, 3), (FRAMES, 3),
     (FRAME_MS, 0, 250), (FRAMES, 3)] + tap(TOGGLE) + tap(SLOW) + [(FRAMES, 3)]
hitches = tap(TOGGLE) + [(CLOCK, 0x7F, 0xFF, 0xFF, 0xF0), (FRAMES, 2), (WRAP, 0, 20), (FRAMES, 3),
                         (PAD, 0, 1, 0x00, 0x80), (FRAMES, 3)]
write("input", "menu_tour", session(menu_tour))
write("input", "flash_run", session(flash_run))
write("input", "hitches", session(hitches))
print("seeds written", file=sys.stderr)
