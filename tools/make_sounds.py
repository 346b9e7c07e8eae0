#!/usr/bin/env python3
"""Writes the plug-in's four feedback sounds into a game folder's Kronavell/sounds.

Each is 16-bit PCM, 44.1 kHz mono with the canonical 44-byte RIFF header, and under a second:
  slowdown.wav     a falling sweep (slow motion switched on)
  speedup.wav      a rising sweep (slow motion switched off)
  shot_slowmo.wav  a deep, muffled shot (firing in slow motion)
  testsound.wav    a short beep (the menu's volume item)
The output is the same on every run: the noise of the shot comes from a fixed seed.
"""
import math
import random
import sys
import wave
from pathlib import Path

RATE = 44100


def envelope(i, n, attack=0.01, release=0.08):
    t = i / RATE
    length = n / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(rise, fall))


def sweep(start_hz, end_hz, seconds, level=0.6):
    n = int(seconds * RATE)
    phase = 0.0
    samples = []
    for i in range(n):
        # Exponential glide sounds even to the ear.
        hz = start_hz * (end_hz / start_hz) ** (i / n)
        phase += 2 * math.pi * hz / RATE
        tone = math.sin(phase) + 0.3 * math.sin(2 * phase)
        samples.append(level * tone / 1.3 * envelope(i, n, 0.02, 0.15))
    return samples


def shot(seconds=0.7, level=0.9):
    n = int(seconds * RATE)
    noise = random.Random(20151106)
    low = 0.0
    samples = []
    for i in range(n):
        t = i / RATE
        # A low thump whose pitch drops, under noise passed through a gentle low-pass filter.
        thump = math.sin(2 * math.pi * (70 - 30 * t) * t) * math.exp(-t * 7)
        low += 0.04 * (noise.uniform(-1, 1) - low)
        crack = low * 6 * math.exp(-t * 12)
        samples.append(level * (0.7 * thump + 0.3 * crack) * envelope(i, n, 0.002, 0.1))
    return samples


def beep(hz=880, seconds=0.15, level=0.5):
    n = int(seconds * RATE)
    return [level * math.sin(2 * math.pi * hz * i / RATE) * envelope(i, n, 0.005, 0.03)
            for i in range(n)]


def write(path, samples):
    frames = bytearray()
    for s in samples:
        value = int(max(-1.0, min(1.0, s)) * 32767)
        frames += value.to_bytes(2, "little", signed=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def main():
    folder = Path(sys.argv[1]) / "Kronavell" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "slowdown.wav", sweep(900, 150, 0.7))
    write(folder / "speedup.wav", sweep(150, 900, 0.7))
    write(folder / "shot_slowmo.wav", shot())
    write(folder / "testsound.wav", beep())


if __name__ == "__main__":
    main()
