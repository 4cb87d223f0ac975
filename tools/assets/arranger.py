"""Turns a piece description (mode, tempo, form, chord roots, instruments)
into MIDI tracks: a melody grown from motifs, and the accompaniment parts
that give each kind of scene its colour.

Melodies walk the pentatonic mode by small steps, land on chord tones on
strong beats, and close their phrases half-way (on the final's fifth) or
fully (on the final).  A repeated section brings back its melody with fresh
ornaments, so the tune is recognisable and never mechanical."""

import random
from dataclasses import dataclass, field

from compose import DRUM, PROGRAM, Key, Note, Track

# Rhythms of one bar of melody, in beats; a negative length is a rest.
# The cadence rhythms end on a long note for the phrase to rest on.
RHYTHMS = {
    ("calm", 4): [[2, 1, 1], [1, 1, 2], [1.5, 0.5, 1, 1], [1, 0.5, 0.5, 2], [3, 1],
                  [0.5, 0.5, 1, 2], [1, 1, 1, 1], [2, 0.5, 0.5, 1]],
    ("calm", 3): [[2, 1], [1, 1, 1], [1.5, 0.5, 1], [1, 0.5, 0.5, 1], [0.5, 0.5, 2]],
    ("flow", 4): [[1, 0.5, 0.5, 1, 1], [0.5, 0.5, 1, 0.5, 0.5, 1], [1.5, 0.5, 1, 1],
                  [1, 1, 0.5, 0.5, 1], [0.5, 0.5, 0.5, 0.5, 2], [1, 0.5, 0.5, 2]],
    ("flow", 3): [[1, 0.5, 0.5, 1], [0.5, 0.5, 1, 1], [1.5, 0.5, 1], [1, 1, 0.5, 0.5]],
    ("drive", 4): [[0.5, 0.5, 1, 0.5, 0.5, 1], [0.75, 0.75, 0.5, 1, 1], [0.5] * 8,
                   [1, 0.5, 0.5, 0.5, 0.5, 1], [0.25, 0.25, 0.5, 1, 0.5, 0.5, 1],
                   [1.5, 0.5, 1.5, 0.5], [1, -0.5, 0.5, 1, 1], [0.5, 0.5, -0.5, 0.5, 1, 1]],
    ("grave", 4): [[2, 1, 1], [1.5, 0.5, 2], [1, 1, 2], [3, 0.5, 0.5], [0.75, 0.25, 1, 2],
                   [1, -0.5, 0.5, 2]],
}
CADENCES = {
    4: [[1, 1, 2], [2, 2], [4], [1.5, 0.5, 2], [0.5, 0.5, 3]],
    3: [[1, 2], [3], [0.5, 0.5, 2]],
}
CADENCES_DRIVE = [[0.5, 0.5, 1, 2], [1, 1, 2], [0.75, 0.75, 0.5, 2]]

WIND_OR_BOWED = {"flute", "piccolo", "pan_flute", "shakuhachi", "ocarina", "recorder", "fiddle",
                 "shanai", "strings", "cello", "horn", "brass", "trombone", "choir"}


@dataclass
class Section:
    label: str            # sections with one label share their melody
    roots: str            # one chord root per bar: initials of gong shang jue zhi yu
    energy: float = 0.5   # 0 quiet .. 1 full
    lead: str = ""        # instrument of the melody here (default: the piece's lead)
    close: str = "final"  # "final" or "half": where the last phrase rests

    @property
    def bars(self):
        return len(self.roots.split())


@dataclass
class Piece:
    name: str
    seed: int
    final: str
    mode: str
    tempo: float
    beats: int                       # beats per bar (3 or 4)
    feel: str                        # calm, flow, drive, grave
    sections: list
    lead: str
    lead_range: tuple = (67, 86)
    counter: str = ""                # heterophonic second voice
    pad: str = "strings"
    arp: str = ""                    # koto, harp, pizz, shamisen ...
    arp_step: float = 0.5
    bass: str = "contrabass"
    bass_style: str = "long"         # long, half, drive, march
    drums: str = ""                  # calm, flow, drive, march, grave
    taiko: bool = False
    timpani: bool = False
    brass: str = ""                  # stabs for battles, chords for triumphs
    gliss: bool = False              # koto glissando into each section
    opening_gong: bool = False       # a gong stroke on the first beat of the loop
    notes: dict = field(default_factory=dict)  # filled in: track name -> Track

    @property
    def total_beats(self):
        return sum(s.bars for s in self.sections) * self.beats

    @property
    def seconds(self):
        return self.total_beats * 60.0 / self.tempo


# ------------------------------------------------------------------ melody


def rhythm_pool(feel, beats):
    return RHYTHMS.get((feel, beats)) or RHYTHMS[("calm", beats)]


def cadence_pool(feel, beats):
    return CADENCES_DRIVE if feel == "drive" and beats == 4 else CADENCES[beats]


def nearest(pool, pitch, pitch_class=None, below=None):
    best = None
    for i, n in enumerate(pool):
        if pitch_class is not None and n % 12 != pitch_class:
            continue
        if below is not None and n > below:
            continue
        if best is None or abs(n - pitch) < abs(pool[best] - pitch):
            best = i
    return best


def grow_phrase(rng, key, roots, beats, feel, pool, start_index, close_class, keep=None):
    """One phrase of len(roots) bars.  `keep` is a list of notes (times from
    the phrase start) to reuse for the opening bars, which makes the answer
    phrase echo the question."""
    notes = []
    idx = start_index
    direction = rng.choice((-1, 1))
    kept_bars = 0
    if keep:
        notes = [Note(n.start, n.dur, n.pitch, n.vel) for n in keep]
        kept_bars = int(max(n.start + n.dur for n in keep) // beats)
        idx = nearest(pool, notes[-1].pitch)
    first_rhythm = None
    nbars = len(roots)
    for b in range(kept_bars, nbars):
        if b == nbars - 1:
            rhythm = rng.choice(cadence_pool(feel, beats))
        elif b == 2 and first_rhythm is not None and rng.random() < 0.6:
            rhythm = first_rhythm
        else:
            rhythm = rng.choice(rhythm_pool(feel, beats))
        if b == kept_bars:
            first_rhythm = rhythm
        chord = key.chord_classes(key.root(roots[b], 4))
        played = [d for d in rhythm if d > 0]
        pos = 0.0
        count = 0
        for d in rhythm:
            if d < 0:
                pos -= d
                continue
            count += 1
            strong = pos == 0 or (beats == 4 and pos == 2 and d >= 1)
            if b == nbars - 1 and count == len(played):
                idx = nearest(pool, pool[idx], close_class)
            elif strong:
                choices = [i for i in range(max(0, idx - 3), min(len(pool), idx + 4))
                           if pool[i] % 12 in chord]
                if choices:
                    weights = [3.0 if 1 <= abs(i - idx) <= 2 else 1.0 for i in choices]
                    idx = rng.choices(choices, weights)[0]
            else:
                if rng.random() > 0.65:
                    direction = -direction
                step = rng.choices((1, 2, 3), (0.62, 0.3, 0.08))[0]
                idx += direction * step
                if idx < 0 or idx >= len(pool):
                    direction = -direction
                    idx = max(0, min(len(pool) - 1, idx + 2 * direction * step))
            notes.append(Note(b * beats + pos, d, pool[idx], 0))
            pos += d
    return notes


def grow_melody(rng, key, section, beats, feel, low, high, start_pitch):
    """A section's melody: four-bar phrases paired as question and answer."""
    pool = key.tones(low, high)
    roots = section.roots.split()
    half = key.half_close()
    phrases = [roots[i:i + 4] for i in range(0, len(roots), 4)]
    notes = []
    idx = nearest(pool, start_pitch)
    question = None
    for p, bars in enumerate(phrases):
        last = p == len(phrases) - 1
        answer = p % 2 == 1
        close = key.final if (answer or last) else half
        if last and section.close == "half":
            close = half
        keep = None
        if answer and question and len(bars) == 4:
            keep = [n for n in question if n.start < 2 * beats]
        phrase = grow_phrase(rng, key, bars, beats, feel, pool, idx, close, keep)
        if not answer:
            question = phrase
        offset = p * 4 * beats
        for n in phrase:
            notes.append(Note(n.start + offset, n.dur, n.pitch, 0))
        idx = nearest(pool, phrase[-1].pitch)
    return notes


def ornament(rng, key, notes, instrument, feel):
    """Slides into long notes and grace notes from above, as a flute or an
    erhu would play them.  Returns a new list."""
    out = []
    bowed = instrument in WIND_OR_BOWED
    for i, n in enumerate(notes):
        m = Note(n.start, n.dur, n.pitch, n.vel)
        prev = out[-1] if out else None
        if bowed and n.dur >= 1 and prev and prev.pitch < n.pitch and rng.random() < 0.5:
            m.slide = -1 if n.pitch - prev.pitch <= 2 else -2
        elif bowed and n.dur >= 1.5 and prev and prev.dur >= 0.5 and rng.random() < 0.35 and feel != "drive":
            above = [t for t in key.tones(n.pitch + 1, n.pitch + 5)]
            if above:
                g = 0.125 if feel in ("calm", "grave") else 0.0625
                prev.dur -= g
                out.append(Note(n.start - g, g, above[0], n.vel, grace=True))
        out.append(m)
    return out


# ------------------------------------------------------------------ parts


def velocity(rng, base, energy, spread=6):
    return base + 30 * energy + rng.uniform(-spread, spread)


def play_melody(rng, piece, key, track_for, melody_by_label, counter_track):
    """Writes the lead line of every section, varying repeated sections."""
    beat = 0
    seen = {}
    for s in piece.sections:
        inst = s.lead or piece.lead
        base = melody_by_label[s.label]
        if s.label in seen:
            seen[s.label] += 1
        else:
            seen[s.label] = 0
        notes = ornament(rng, key, base, inst, piece.feel)
        track = track_for(inst)
        for k, n in enumerate(notes):
            v = velocity(rng, 72, s.energy)
            if n.start % piece.beats == 0:
                v += 8
            if n.grace:
                v -= 15
            track.note(beat + n.start, n.dur, n.pitch, v, n.slide)
            if inst in WIND_OR_BOWED and n.dur >= 1.5:
                track.cc(beat + n.start, 1, 0)
                track.cc(beat + n.start + n.dur * 0.4, 1, 50)
                track.cc(beat + n.start + n.dur * 0.7, 1, 75)
        if notes and inst in WIND_OR_BOWED:
            track.cc(beat + s.bars * piece.beats, 1, 0)
        if counter_track is not None:
            heterophony(rng, piece, key, counter_track, base, beat, s)
        beat += s.bars * piece.beats


def heterophony(rng, piece, key, track, melody, offset, section):
    """A second instrument follows the tune loosely, an octave down, holding
    the note that sounds on each strong beat until the next one."""
    step = piece.beats if piece.feel in ("calm", "grave") else piece.beats / 2
    if piece.beats == 3:
        step = 3
    t = 0.0
    end = section.bars * piece.beats
    while t < end:
        sounding = [n for n in melody if n.start <= t < n.start + n.dur]
        if sounding:
            pitch = sounding[0].pitch - 12
            while pitch < 50:
                pitch += 12
            track.note(offset + t, step, pitch, velocity(rng, 50, section.energy))
        t += step


def chords_per_bar(piece):
    out = []
    for s in piece.sections:
        for r in s.roots.split():
            out.append((r, s))
    return out


def play_pad(rng, piece, key, track):
    for bar, (r, s) in enumerate(chords_per_bar(piece)):
        root = key.root(r, 3)
        voicing = sorted({root} | {t + 12 for t in key.chord(root)} | {root + 12})
        for p in voicing:
            track.note(bar * piece.beats, piece.beats, p, velocity(rng, 38, s.energy, 3))


def arp_notes(key, root):
    """Flowing figure over two octaves from the chord root, guzheng style."""
    pool = key.tones(root, root + 26)
    shape = [0, 2, 4, 5, 7, 5, 4, 2]
    return [pool[min(i, len(pool) - 1)] for i in shape]


def play_arp(rng, piece, key, track):
    step = piece.arp_step
    per_bar = int(round(piece.beats / step))
    for bar, (r, s) in enumerate(chords_per_bar(piece)):
        if s.energy < 0.2:
            continue
        figure = arp_notes(key, key.root(r, 3 if piece.feel != "drive" else 4))
        for k in range(per_bar):
            if piece.feel == "drive" and k % 4 == 3 and rng.random() < 0.3:
                continue
            pitch = figure[k % len(figure)]
            accent = 10 if k % (per_bar // piece.beats or 1) == 0 else 0
            track.note(bar * piece.beats + k * step, step * 1.8 if piece.feel != "drive" else step * 0.9,
                       pitch, velocity(rng, 48, s.energy, 5) + accent)


def play_bass(rng, piece, key, track):
    b = piece.beats
    for bar, (r, s) in enumerate(chords_per_bar(piece)):
        root = key.root(r, 2)
        if root < 36:
            root += 12
        fifth = root + 7 if key.is_tone(root + 7) else root + 12
        t0 = bar * b
        v = velocity(rng, 60, s.energy, 4)
        if piece.bass_style == "long":
            track.note(t0, b, root, v)
        elif piece.bass_style == "half":
            track.note(t0, b / 2 if b == 4 else 2, root, v)
            track.note(t0 + (2 if b == 4 else 2), b - 2 if b == 3 else 2, fifth if bar % 2 else root + 12, v - 8)
        elif piece.bass_style == "march":
            for k in range(b):
                track.note(t0 + k, 0.9, root if k % 2 == 0 else fifth, v - (0 if k == 0 else 10))
        elif piece.bass_style == "drive":
            figure = [root, root, root + 12, root, fifth, root, root + 12, fifth]
            for k in range(2 * b):
                track.note(t0 + k * 0.5, 0.45, figure[k % 8], v - (0 if k % 2 == 0 else 12))


def play_drums(rng, piece, track, taiko, timpani):
    """Percussion by feel.  The kit is on the drum channel; the taiko and the
    timpani are pitched instruments on channels of their own."""
    b = piece.beats
    bar = 0
    total_bars = sum(s.bars for s in piece.sections)
    for s in piece.sections:
        for k in range(s.bars):
            t0 = bar * b
            first = k == 0
            fill = k == s.bars - 1
            e = s.energy
            v = lambda base: velocity(rng, base, e, 5)
            style = piece.drums
            if style == "calm":
                if e > 0.3:
                    track.note(t0, 0.5, DRUM["hi_wood"], v(35))
                    if b == 4:
                        track.note(t0 + 2, 0.5, DRUM["low_wood"], v(30))
                if first:
                    track.note(t0, 1, DRUM["triangle"], v(30))
            elif style == "flow":
                hits = [0, 1, 1.5, 2, 3] if b == 4 else [0, 1, 2]
                for h in hits:
                    track.note(t0 + h, 0.25, DRUM["low_wood"] if h == 0 else DRUM["hi_wood"], v(38 if h == 0 else 28))
                if e > 0.5:
                    for h in range(b):
                        track.note(t0 + h + 0.5, 0.25, DRUM["tambourine"], v(22))
                if first:
                    track.note(t0, 1, DRUM["splash"], v(40))
            elif style == "drive":
                for h in range(2 * b):
                    track.note(t0 + h * 0.5, 0.25, DRUM["hi_wood"], v(30 if h % 2 else 45))
                track.note(t0 + 1, 0.25, DRUM["snare"], v(45))
                track.note(t0 + 3, 0.25, DRUM["snare"], v(50))
                if first:
                    track.note(t0, 1, DRUM["crash"], v(60))
                if fill:
                    for h in range(8):
                        tom = [DRUM["hi_tom"], DRUM["mid_tom"], DRUM["low_tom"], DRUM["floor_tom"]][h // 2]
                        track.note(t0 + 2 + h * 0.25, 0.25, tom, v(50 + 3 * h))
            elif style == "march":
                track.note(t0, 0.5, DRUM["kick"], v(60))
                track.note(t0 + 2, 0.5, DRUM["kick"], v(55))
                track.note(t0 + 1, 0.25, DRUM["snare"], v(45))
                track.note(t0 + 3, 0.25, DRUM["snare"], v(48))
                if first or k % 4 == 0:
                    track.note(t0, 1, DRUM["china"] if first else DRUM["crash"], v(55))
                if fill:
                    for h in range(8):
                        track.note(t0 + 2 + h * 0.25, 0.25, DRUM["snare"], v(35 + 4 * h))
            elif style == "grave":
                track.note(t0 + 3, 0.5, DRUM["floor_tom"], v(50))
                track.note(t0 + 3.5, 0.5, DRUM["low_tom"], v(45))
                if first:
                    track.note(t0, 2, DRUM["china"], v(65))
            if taiko is not None:
                pattern = {"drive": [0, 0.75, 1.5, 2, 2.5], "grave": [0, 1.5, 2],
                           "march": [0, 2, 2.5], "flow": [0], "calm": [0]}.get(style, [0])
                if b == 3:
                    pattern = [0, 1.5] if style in ("drive", "grave") else [0]
                for h in pattern:
                    taiko.note(t0 + h, 0.5, 41 if h == 0 else 45, v(62 if h == 0 else 48))
                if fill and style in ("drive", "grave", "march"):
                    for h in range(4):
                        taiko.note(t0 + b - 1 + h * 0.25, 0.25, 45, v(45 + 6 * h))
            if timpani is not None:
                root_note = 38
                if first:
                    timpani.note(t0, 1, root_note, v(60))
                if fill:
                    for h in range(8):
                        timpani.note(t0 + b - 2 + h * 0.25, 0.25, root_note, v(35 + 5 * h))
            bar += 1
    if piece.opening_gong:
        track.note(0, 4, DRUM["china"], 90)
        if taiko is not None:
            taiko.note(0, 1, 36, 100)
    return total_bars


def play_brass(rng, piece, key, track):
    for bar, (r, s) in enumerate(chords_per_bar(piece)):
        if s.energy < 0.6:
            continue
        root = key.root(r, 3)
        chord = [t + 12 for t in key.chord(root)]
        t0 = bar * piece.beats
        if piece.feel in ("drive", "grave"):
            for h in ((0, 0.75), (1.5, 0.5)) if piece.feel == "drive" else ((0, 1.5),):
                for p in chord:
                    track.note(t0 + h[0], h[1], p, velocity(rng, 55, s.energy, 4))
        else:
            for p in chord:
                track.note(t0, piece.beats, p, velocity(rng, 45, s.energy, 4))


def play_gliss(rng, piece, key, track):
    """A quick run up the mode into every section but the first."""
    beat = 0
    for i, s in enumerate(piece.sections):
        if i > 0:
            run = key.tones(55, 88)[::1][:14]
            step = 0.5 / len(run)
            for k, p in enumerate(run):
                track.note(beat - 0.5 + k * step, 0.6, p, 45 + 3 * k)
        beat += s.bars * piece.beats


# ------------------------------------------------------------------ assembly


CHANNELS = {"lead": 0, "counter": 1, "pad": 2, "arp": 3, "bass": 4, "taiko": 5, "timpani": 6,
            "brass": 7, "alt": 8, "drums": 9, "gliss": 10, "alt2": 11}
PANS = {"lead": 64, "counter": 44, "pad": 64, "arp": 88, "bass": 60, "taiko": 58, "timpani": 70,
        "brass": 52, "alt": 72, "drums": 64, "gliss": 96, "alt2": 40}
VOLUMES = {"lead": 108, "counter": 70, "pad": 72, "arp": 82, "bass": 92, "taiko": 100,
           "timpani": 88, "brass": 80, "alt": 104, "drums": 80, "gliss": 70, "alt2": 104}


def build(piece):
    """Composes the piece and returns its MIDI tracks."""
    rng = random.Random(piece.seed)
    key = Key(piece.final, piece.mode)
    tracks = {}

    def track(role, instrument):
        if role not in tracks:
            program = None if role == "drums" else PROGRAM[instrument]
            tracks[role] = Track(role + ":" + instrument, CHANNELS[role], program,
                                 VOLUMES[role], PANS[role], 55 if role != "bass" else 30,
                                 30 if role in ("pad", "lead") else 0)
        return tracks[role]

    # Each section label's melody; a section led by another instrument than
    # the piece's lead gets a channel of its own.
    leads = {}

    def track_for(instrument):
        if instrument == piece.lead:
            return track("lead", instrument)
        if instrument not in leads:
            leads[instrument] = "alt" if "alt" not in leads.values() else "alt2"
        return track(leads[instrument], instrument)

    melodies = {}
    low, high = piece.lead_range
    start = (low + high) // 2
    for s in piece.sections:
        if s.label not in melodies:
            shift = 3 if s.label != piece.sections[0].label else 0
            melodies[s.label] = grow_melody(rng, key, s, piece.beats, piece.feel, low + shift, high + shift,
                                            start + (4 if shift else 0))
    play_melody(rng, piece, key, track_for, melodies,
                track("counter", piece.counter) if piece.counter else None)
    if piece.pad:
        play_pad(rng, piece, key, track("pad", piece.pad))
    if piece.arp:
        play_arp(rng, piece, key, track("arp", piece.arp))
    if piece.bass:
        play_bass(rng, piece, key, track("bass", piece.bass))
    if piece.drums or piece.taiko or piece.timpani or piece.opening_gong:
        play_drums(rng, piece, track("drums", "kit"),
                   track("taiko", "taiko") if piece.taiko else None,
                   track("timpani", "timpani") if piece.timpani else None)
    if piece.brass:
        play_brass(rng, piece, key, track("brass", piece.brass))
    if piece.gliss:
        play_gliss(rng, piece, key, track("gliss", "koto"))
    end = piece.total_beats
    for t in tracks.values():
        for n in t.notes:
            if n.start < 0:
                n.dur += n.start
                n.start = 0
            if n.start + n.dur > end:
                n.dur = end - n.start
        t.notes = [n for n in t.notes if n.dur > 0.01]
    return list(tracks.values())
