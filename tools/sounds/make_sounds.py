#!/usr/bin/env python3
"""Synthesises every clip under assets/sound. Run by hand after a change; the result is committed."""

import random
import struct
import wave
from pathlib import Path

import crowd
import effects
import music
from synth import RATE, faded, levelled

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sound"

# Each clip's maker and its level in dB. The loops lie under the effects, and what is heard often is quieter.
LOOPS = {
    "menu": (music.menu, -19),
    "crowd": (crowd.murmur, -25),
}
EFFECTS = {
    "applause": (lambda: crowd.applause(4.5), -18),
    "applause_short": (lambda: crowd.applause(2), -18),
    "bubble": (effects.bubble, -19),
    "button_click": (effects.button_click, -23),
    "construct": (effects.construct, -18),
    "crowd_cheer_once": (crowd.cheer, -16),
    "money_flick": (effects.money_flick, -19),
    "roster_drag": (effects.roster_drag, -23),
    "spin": (effects.spin, -18),
    "swoosh": (effects.swoosh, -22),
    "type": (effects.key_press, -30),
}


def write(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound)))


def main():
    for name, (make, decibels) in (LOOPS | EFFECTS).items():
        random.seed(name)  # the same bytes on every run
        if name in LOOPS:
            write(SOUNDS / "music" / f"{name}.wav", levelled(make(), decibels))
        else:
            write(SOUNDS / "effects" / f"{name}.wav", levelled(faded(make(), rise=0.0005), decibels))


if __name__ == "__main__":
    main()
