"""The short sounds of the interface."""

import math
import random

from crowd import arch
from synth import band_pass, burst, glide, mix, noise, pitch, shaped, silence, struck

BELL = ((1, 1, 7), (2, 0.3, 11), (3.01, 0.15, 18))


def button_click():
    return mix(struck(880, 0.07, ((1, 1, 70), (2.3, 0.35, 130))), burst(0.012, 3200, 1.5), gain=0.6)


def roster_drag():
    slide = shaped(band_pass(noise(0.14), lambda p: 900 + 1300 * p, 2), arch)
    return mix(slide, struck(420, 0.06, ((1, 1, 60), (2.1, 0.3, 90))), 0.08, 0.7)


def key_press():
    return mix(burst(0.04, 2300, 2), struck(310, 0.04, ((1, 1, 100),)), gain=0.2)


def bubble():
    return shaped(glide(0.14, lambda p: 380 + 900 * p * p), lambda p: min(1, p * 15) * (1 - p) ** 1.5)


def swoosh():
    return shaped(band_pass(noise(0.42), lambda p: 400 + 2000 * arch(p) ** 2, 2.5), lambda p: arch(p) ** 2)


def spin():
    """A whirl that climbs to a chime."""
    track = silence(1.4)
    whirl = band_pass(noise(0.7), lambda p: 700 + 2200 * p + 350 * math.sin(40 * p), 4)
    mix(track, shaped(whirl, arch))
    for step, note in enumerate((72, 76, 79, 84, 88, 91, 96)):
        mix(track, struck(pitch(note), 0.8, BELL), step * 0.085, 0.3)
    return track


def construct():
    track = silence(1.25)
    for time in (0, 0.26, 0.52, 0.92):
        mix(track, struck(random.uniform(195, 215), 0.25, ((1, 1, 30), (2.4, 0.7, 40), (9.3, 0.3, 22))), time)
        mix(track, burst(0.04, 2000, 1), time, 1.5)
    return track


def money_flick():
    """Notes being counted, then the till's bell."""
    track = silence(1.3)
    for note in range(11):
        mix(track, burst(0.05, random.uniform(2400, 3600), 1.2), note * 0.055, 1.4)
    for time, note in ((0.6, 91), (0.68, 96)):
        mix(track, struck(pitch(note), 0.6, BELL), time, 0.3)
    return track
