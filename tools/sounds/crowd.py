"""The spectators: many hands and many voices, each made on its own."""

import math
import random

from synth import band_pass, burst, faded, glide, mix, noise, shaped, silence, with_echoes

STANDS = ((0.031, 0.45), (0.073, 0.35), (0.127, 0.25), (0.211, 0.15))

# The first two formants of "ah", "eh", "oh" and "uh".
VOWELS = ((760, 1200), (560, 1800), (480, 860), (620, 1150))


def arch(progress):
    return math.sin(math.pi * progress)


def swell(progress):
    return min(1, progress / 0.12) * min(1, (1 - progress) / 0.65) ** 1.5


def voice(seconds, frequency, lift):
    source = glide(seconds, lambda p: frequency * (1 + lift * arch(p) + random.uniform(-0.2, 0.2)), sawtooth)
    first, second = (formant * random.uniform(0.85, 1.2) for formant in random.choice(VOWELS))
    return shaped(mix(band_pass(source, first, 4), band_pass(source, second, 5), gain=0.6), arch)


def sawtooth(phase):
    return phase % math.tau / math.pi - 1


def clapping(seconds, people):
    track = silence(seconds)
    for _ in range(people):
        hands, nearness = random.uniform(800, 2600), random.uniform(0.45, 1) ** 3
        time, interval = random.uniform(0, 0.3), random.uniform(0.19, 0.32)
        while time < seconds:
            mix(track, burst(0.035, hands * random.uniform(0.9, 1.1), 2), time, nearness)
            time += interval * random.uniform(0.9, 1.1)
    return track


def applause(seconds):
    return shaped(with_echoes(clapping(seconds, 50), STANDS), swell)


def cheer():
    track = band_pass(noise(3), 900, 0.9)
    for _ in range(70):
        shout = voice(random.uniform(1.2, 2.4), random.uniform(150, 380), random.uniform(0.1, 0.35))
        mix(track, shout, random.uniform(0, 0.55), random.uniform(0.2, 0.5))
    mix(track, shaped(glide(0.6, lambda p: 2100 + 600 * arch(p)), arch), 0.6, 0.2)
    mix(track, clapping(3, 25), gain=1.5)
    return shaped(with_echoes(track, STANDS), swell)


def murmur():
    seconds = 18
    track = silence(seconds)
    for _ in range(1100):
        syllable = voice(random.uniform(0.2, 0.7), random.uniform(100, 270), random.uniform(-0.2, 0.25))
        mix(track, syllable, random.uniform(0, seconds), random.uniform(0.3, 1))
    for start in range(0, seconds, 2):
        mix(track, shaped(band_pass(noise(4), random.uniform(500, 800), 0.9), arch), start, random.uniform(1, 1.5))
    for start in (3, 11.5):
        mix(track, faded(clapping(3.5, 12), rise=1, fall=2), start, 1.3)
    return with_echoes(track, STANDS)
