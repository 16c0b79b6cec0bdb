#!/usr/bin/env python3
"""Generates the program's two feedback sounds into resources/foundation/sounds/.

ACIERTO: a short, soft key click (WAVE, PCM, mono, 16-bit, 11025 Hz).
FALLO:   a short, low buzz       (WAVE, PCM, mono, 16-bit, 22050 Hz).

Standard library only and deterministic: the same bytes on every run.
"""

import math
import os
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "foundation", "sounds")


def write_wave(path, rate, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def click(rate=11025, seconds=0.035):
    """A soft click: a damped 1.8 kHz ping over a touch of filtered noise, gone within a few ms."""
    n = int(rate * seconds)
    seed = 12345
    low = 0.0
    out = []
    for i in range(n):
        t = i / rate
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF  # fixed generator: the same noise every run
        noise = seed / 0x3FFFFFFF - 1.0
        low += 0.35 * (noise - low)  # soften the noise
        attack = min(1.0, i / (0.0008 * rate))
        body = math.exp(-t / 0.006)
        ping = math.sin(2 * math.pi * 1800 * t) * math.exp(-t / 0.004)
        out.append(0.42 * attack * (0.55 * ping + 0.45 * low * body))
    return out


def buzz(rate=22050, seconds=0.22):
    """A low buzz: 110 Hz with its odd harmonics (a rounded square), slightly rough, soft edges."""
    n = int(rate * seconds)
    out = []
    for i in range(n):
        t = i / rate
        wave_ = sum(math.sin(2 * math.pi * 110 * k * t) / k for k in (1, 3, 5, 7, 9))
        rough = 1.0 + 0.25 * math.sin(2 * math.pi * 27 * t)  # a slow wobble makes it a buzz, not a tone
        attack = min(1.0, t / 0.006)
        release = min(1.0, (seconds - t) / 0.03)
        out.append(0.38 * attack * release * rough * wave_ / 1.3)
    return out


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    write_wave(os.path.join(out, "acierto.wav"), 11025, click())
    write_wave(os.path.join(out, "fallo.wav"), 22050, buzz())


if __name__ == "__main__":
    main()
