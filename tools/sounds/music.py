"""The menu music: an easy marimba tune in four parts over electric piano, bass and light percussion."""

import math
import random
from functools import cache

from synth import burst, faded, glide, mix, pitch, shaped, silence, struck, with_echoes

BEAT = 60 / 104
SWING = 0.06

# The bass note and the piano's notes, as MIDI numbers.
CHORDS = {
    "C": (48, (55, 60, 64)),
    "Dm": (50, (57, 60, 65)),
    "Em": (52, (55, 59, 64)),
    "F": (41, (57, 60, 65)),
    "G": (43, (55, 59, 62)),
    "Am": (45, (57, 60, 64)),
}
NOTES = dict(zip("GABcdefgabC", (67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84)))

# A bar is a chord and eight quavers; a dot is a rest.
VERSE = "C e.g.ed.c | Am e..cA... | F A.c.fe.c | G d...G... | C e.g.ed.c | Am e..ga.g. | F f.e.c.A. | G B.d....."
ANSWER = "C e.gg.edc | Em B..eg... | F a.g.fe.c | C e...G... | Dm A.d.fe.d | G B.d.g.f. | C e.d.c... | C ......cd"
CHORUS = "F a..a.gf. | G g..d..Bd | Em g..g.ed. | Am e..c..Ac | Dm f..e.dA. | G B..d.g.. | C e.g.C... | C ....g.e."
REST = "Am c.....B. | F A....... | C G...c.e. | G d....... | Am c.....e. | F f...e.c. | Dm d...A... | G B...G.cd"
PARTS = ((VERSE, True), (ANSWER, True), (CHORUS, True), (REST, False))


@cache
def marimba(note):
    return struck(pitch(note), 1.0, ((1, 1, 4.5), (2, 0.08, 7), (4, 0.2, 18), (9.2, 0.04, 45)))


@cache
def piano(note, beats):
    return struck(pitch(note), beats * BEAT, ((1, 1, 1.3), (1.003, 0.4, 1.1), (2, 0.35, 2.5), (3, 0.1, 5)))


@cache
def bass(note, beats):
    return struck(pitch(note), beats * BEAT, ((1, 1, 2), (2, 0.5, 3.5), (3, 0.2, 6)))


@cache
def kick():
    return faded(shaped(glide(0.16, lambda p: 50 + 80 * math.exp(-7 * p)), lambda p: (1 - p) ** 2))


def quaver_time(bar, quaver):
    return (bar * 4 + quaver / 2 + SWING * (quaver % 2)) * BEAT


def accompany(track, bar, chord, with_drums):
    root, voicing = CHORDS[chord]
    for quaver, beats in ((0, 1.5), (3, 1.4), (6, 0.9)) if with_drums else ((0, 4),):
        for order, note in enumerate(voicing):
            mix(track, piano(note, beats), quaver_time(bar, quaver) + order * 0.012, 0.085)
    for quaver, note, beats in ((0, root, 1.4), (3, root, 0.45), (4, root + 7, 1.4)):
        mix(track, bass(note, beats), quaver_time(bar, quaver), 0.24)
    for quaver in range(8):
        mix(track, burst(0.07, 6500, 1.5), quaver_time(bar, quaver), 0.15 if quaver % 2 else 0.08)
        if with_drums and quaver % 4 == 0:
            mix(track, kick(), quaver_time(bar, quaver), 0.3)
        if with_drums and quaver % 4 == 2:
            mix(track, burst(0.08, 1700, 2), quaver_time(bar, quaver), 0.4)


def menu():
    bars = [(*bar.split(), with_drums) for part, with_drums in PARTS for bar in part.split("|")]
    backing, tune = silence(len(bars) * 4 * BEAT), silence(len(bars) * 4 * BEAT)
    for bar, (chord, quavers, with_drums) in enumerate(bars):
        accompany(backing, bar, chord, with_drums)
        for quaver, name in enumerate(quavers):
            if name in NOTES:
                mix(tune, marimba(NOTES[name]), quaver_time(bar, quaver), random.uniform(0.27, 0.34))
    return mix(backing, with_echoes(tune, ((0.043, 0.15), (BEAT / 2, 0.16), (BEAT, 0.08))))
