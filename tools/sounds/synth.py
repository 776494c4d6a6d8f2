"""Building blocks of the clips. A sound is a list of samples between -1 and 1."""

import math
import random

RATE = 22050


def frames(seconds):
    return round(seconds * RATE)


def silence(seconds):
    return [0.0] * frames(seconds)


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(frames(seconds))]


def pitch(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def mix(track, sound, at=0.0, gain=1.0):
    """Adds a sound to a track. What runs past the end comes in at the start, so a loop has no seam."""
    start, length = frames(at), len(track)
    for index, sample in enumerate(sound):
        track[(start + index) % length] += sample * gain
    return track


def shaped(sound, envelope):
    """Scales a sound by a function of its progress from 0 to 1."""
    return [sample * envelope(index / len(sound)) for index, sample in enumerate(sound)]


def faded(sound, rise=0.002, fall=0.01):
    rise, fall, last = frames(rise), frames(fall), len(sound) - 1
    return [sample * min(1, index / rise, (last - index) / fall) for index, sample in enumerate(sound)]


def struck(frequency, seconds, partials):
    """Something hit or plucked: partials of (frequency ratio, level, decay per second)."""
    sound = silence(seconds)
    for ratio, level, decay in partials:
        if frequency * ratio < RATE / 2:
            step = math.tau * frequency * ratio / RATE
            for index in range(len(sound)):
                sound[index] += level * math.exp(-decay * index / RATE) * math.sin(step * index)
    return faded(sound, fall=seconds / 5)


def glide(seconds, frequency, wave=math.sin):
    """A tone whose frequency is a function of its progress."""
    length, phase, sound = frames(seconds), 0.0, []
    for index in range(length):
        phase += math.tau * frequency(index / length) / RATE
        sound.append(wave(phase))
    return sound


def band_pass(sound, centre, sharpness):
    """A state-variable filter; the centre is a frequency or a function of the progress."""
    low = band = 0.0
    filtered = []
    for index, sample in enumerate(sound):
        if index % 32 == 0:
            tuning = math.tan(math.pi * (centre(index / len(sound)) if callable(centre) else centre) / RATE)
            scale = 1 / (1 + tuning * (tuning + 1 / sharpness))
        output = scale * (band + tuning * (sample - low))
        band = 2 * output - band
        low += 2 * tuning * output
        filtered.append(output / sharpness)
    return filtered


def burst(seconds, centre, sharpness):
    """Noise that dies away at once: a clap, a tick, a shaker."""
    sound = shaped(band_pass(noise(seconds), centre, sharpness), lambda progress: math.exp(-6 * progress))
    return faded(sound, rise=0.0005, fall=seconds / 5)


def with_echoes(sound, echoes):
    """Adds echoes of (delay, level)."""
    result = list(sound)
    for delay, level in echoes:
        mix(result, sound, delay, level)
    return result


def levelled(sound, decibels, ceiling=0.85):
    """Brings the loudest tenth of a second to a level, as far as the highest peak allows."""
    window = frames(0.1)
    energy = max(sum(s * s for s in sound[start : start + window]) for start in range(0, len(sound), window // 2))
    gain = min(10 ** (decibels / 20) / math.sqrt(energy / window), ceiling / max(map(abs, sound)))
    return [sample * gain for sample in sound]
