"""A small composer for the game's music: pentatonic modes, melodies built
from motifs, accompaniment patterns, and a Standard MIDI File writer.

Times are in beats (quarter notes when the meter is x/4).  Everything random
goes through a random.Random seeded by the piece, so a piece is the same
every time it is composed."""

import struct

TPQ = 480  # MIDI ticks per quarter note

# The five tones of the gong scale, in semitones above gong.
PENT = [0, 2, 4, 7, 9]
# A mode is named after the tone it rests on: its final lies this far above gong.
MODES = {"gong": 0, "shang": 2, "jue": 4, "zhi": 7, "yu": 9}
# Chord roots in a progression are written by the tone's initial.
DEGREE = {"G": 0, "S": 2, "J": 4, "Z": 7, "Y": 9}
PITCH_CLASS = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6,
               "Gb": 6, "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}

# General MIDI programs (0-based) used for Chinese colour.
PROGRAM = {
    "harp": 46, "pizz": 45, "strings": 48, "slow_strings": 49, "tremolo": 44, "cello": 42,
    "contrabass": 43, "fiddle": 110, "shanai": 111, "shamisen": 106, "koto": 107,
    "flute": 73, "piccolo": 72, "pan_flute": 75, "shakuhachi": 77, "ocarina": 79,
    "recorder": 74, "taiko": 116, "timpani": 47, "choir": 52, "brass": 61, "horn": 60,
    "trombone": 57, "bells": 14, "celesta": 8, "kalimba": 108, "sitar": 104,
    "melodic_tom": 117, "warm_pad": 89, "marimba": 12, "woodblock": 115,
}

# General MIDI percussion keys (channel 10).
DRUM = {"kick": 36, "side": 37, "snare": 38, "floor_tom": 41, "low_tom": 45, "mid_tom": 47,
        "hi_tom": 50, "crash": 49, "china": 52, "ride_bell": 53, "tambourine": 54, "splash": 55,
        "hi_wood": 76, "low_wood": 77, "claves": 75, "triangle": 81, "shaker": 82, "cabasa": 69}


class Key:
    """A pentatonic mode on a final: Key("A", "yu") is A C D E G resting on A."""

    def __init__(self, final, mode):
        self.final = PITCH_CLASS[final]
        self.mode = mode
        self.gong = (self.final - MODES[mode]) % 12

    def is_tone(self, note):
        return (note - self.gong) % 12 in PENT

    def tones(self, lo, hi):
        return [n for n in range(lo, hi + 1) if self.is_tone(n)]

    def root(self, degree, octave):
        """MIDI note of a degree initial (G S J Z Y) in octave (4 = middle C's)."""
        return 12 * (octave + 1) + (self.gong + DEGREE[degree]) % 12

    def chord(self, root):
        """Chord tones on a root: the root, its third and its fifth where the
        mode has them (jue lacks the fifth, shang and zhi the third)."""
        tones = [root]
        if self.is_tone(root + 4):
            tones.append(root + 4)
        elif self.is_tone(root + 3):
            tones.append(root + 3)
        if self.is_tone(root + 7):
            tones.append(root + 7)
        return tones

    def chord_classes(self, root):
        return {t % 12 for t in self.chord(root)}

    def half_close(self):
        """Pitch class a phrase rests on half-way: the final's fifth, or the
        nearest mode tone a fourth or third above when the fifth is missing."""
        for step in (7, 5, 3):
            if self.is_tone(self.final + step):
                return (self.final + step) % 12
        return self.final


class Note:
    __slots__ = ("start", "dur", "pitch", "vel", "slide", "grace")

    def __init__(self, start, dur, pitch, vel, slide=0, grace=False):
        self.start, self.dur, self.pitch, self.vel = start, dur, pitch, vel
        self.slide = slide      # approach from this many semitones away (pitch bend)
        self.grace = grace


class Track:
    def __init__(self, name, channel, program=None, volume=100, pan=64, reverb=50, chorus=0):
        self.name, self.channel = name, channel
        self.program, self.volume, self.pan = program, volume, pan
        self.reverb, self.chorus = reverb, chorus
        self.notes = []
        self.controls = []   # (beat, kind, a, b)

    def note(self, start, dur, pitch, vel, slide=0):
        if dur > 0 and 0 <= pitch <= 127:
            self.notes.append(Note(start, dur, pitch, max(1, min(127, int(vel))), slide))

    def cc(self, beat, number, value):
        self.controls.append((beat, "cc", number, max(0, min(127, int(value)))))

    def events(self, beats_to_ticks):
        """(tick, order, bytes) for the whole track.  At one tick, set-up
        comes first, then note-offs, controllers, and note-ons last, so a
        repeated note is released before it is struck again."""
        ch = self.channel
        ev = []
        if self.program is not None:
            ev.append((0, 0, bytes([0xC0 | ch, self.program])))
        for num, val in ((7, self.volume), (10, self.pan), (91, self.reverb), (93, self.chorus),
                         (101, 0), (100, 0), (6, 2), (38, 0), (1, 0)):
            ev.append((0, 0, bytes([0xB0 | ch, num, val])))
        for beat, kind, a, b in self.controls:
            ev.append((beats_to_ticks(beat), 2, bytes([0xB0 | ch, a, b])))
        for n in self.notes:
            on = beats_to_ticks(n.start)
            off = max(on + 1, beats_to_ticks(n.start + n.dur) - 1)
            if n.slide:
                # bend range is two semitones: 4096 per semitone
                value = 8192 + max(-8192, min(8191, int(n.slide * 4096)))
                ev.append((on, 2, bytes([0xE0 | ch, value & 0x7F, value >> 7])))
                glide_ticks = min(TPQ // 6, (off - on) // 2)
                for k in range(1, 5):
                    v = 8192 + int((value - 8192) * (1 - k / 4))
                    ev.append((on + glide_ticks * k // 4, 2, bytes([0xE0 | ch, v & 0x7F, v >> 7])))
            ev.append((on, 3, bytes([0x90 | ch, n.pitch, n.vel])))
            ev.append((off, 1, bytes([0x80 | ch, n.pitch, 0])))
        ev.sort(key=lambda e: (e[0], e[1]))
        return ev


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _chunk(kind, body):
    return kind + struct.pack(">I", len(body)) + body


def _track_bytes(events, end_tick, name=None):
    body = bytearray()
    if name:
        text = name.encode("ascii")
        body += b"\x00\xff\x03" + _varlen(len(text)) + text
    now = 0
    for tick, _, data in events:
        body += _varlen(tick - now) + data
        now = tick
    body += _varlen(max(0, end_tick - now)) + b"\xff\x2f\x00"
    return _chunk(b"MTrk", bytes(body))


def write_midi(path, tempo, meter, tracks, end_beats):
    """Writes a format-1 SMF.  The conductor track runs to `end_beats`, which
    lies past the last note so the renderer keeps the reverb tail."""
    to_ticks = lambda b: int(round(b * TPQ))
    end_tick = to_ticks(end_beats)
    num, den = meter
    tempo_us = int(round(60_000_000 / tempo))
    conductor = [(0, 0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big")),
                 (0, 0, bytes([0xFF, 0x58, 0x04, num, {2: 1, 4: 2, 8: 3}[den], 24, 8]))]
    chunks = [_track_bytes(conductor, end_tick, "conductor")]
    for t in tracks:
        chunks.append(_track_bytes(t.events(to_ticks), end_tick, t.name))
    header = _chunk(b"MThd", struct.pack(">HHH", 1, len(chunks), TPQ))
    with open(path, "wb") as f:
        f.write(header + b"".join(chunks))
