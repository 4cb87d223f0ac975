#!/usr/bin/env python3
"""Tests of the asset tools: the checker catches the faults it is meant to
catch, the composer stays inside its modes and is repeatable, and the sound
table covers every name the checker requires.

run: python3 -m unittest discover -s tools/assets -p 'test_*.py'"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_assets  # noqa: E402
from arranger import build  # noqa: E402
from compose import Key, write_midi  # noqa: E402
from music_table import PIECES  # noqa: E402
from sound_table import SOUNDS  # noqa: E402

RATE = 22050


def write_wav(path, samples, rate=RATE, channels=1):
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def faded_tone(seconds=0.5, freq=440.0, peak_db=-3.0, dc=0):
    n = int(seconds * RATE)
    amp = 32768 * 10 ** (peak_db / 20)
    fade = int(0.02 * RATE)
    out = []
    for i in range(n):
        env = min(1.0, i / fade, (n - 1 - i) / fade)
        out.append(int(round(amp * env * math.sin(2 * math.pi * freq * i / RATE))) + dc)
    return out


class CheckerTest(unittest.TestCase):
    def setUp(self):
        check_assets.problems.clear()
        self.tmp = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.tmp)
        check_assets.problems.clear()

    def check(self, name, samples, seen=None, **kw):
        path = os.path.join(self.tmp, name + ".wav")
        write_wav(path, samples, **kw)
        check_assets.check_sound(path, name, {} if seen is None else seen)
        return list(check_assets.problems)

    def assertProblem(self, problems, words):
        self.assertTrue(any(words in p for p in problems), "expected %r in %r" % (words, problems))

    def test_a_clean_sound_passes(self):
        self.assertEqual(self.check("good", faded_tone()), [])

    def test_clipping_is_caught(self):
        self.assertProblem(self.check("loud", [max(-32768, min(32767, s * 3)) for s in faded_tone()]), "clipped")

    def test_a_nearly_silent_sound_is_caught(self):
        self.assertProblem(self.check("quiet", faded_tone(peak_db=-60)), "silent")

    def test_wrong_rate_and_channels_are_caught(self):
        self.assertProblem(self.check("fast", faded_tone(), rate=44100), "want 22050 Hz mono")
        check_assets.problems.clear()
        self.assertProblem(self.check("wide", faded_tone(), channels=2), "want 22050 Hz mono")

    def test_an_abrupt_end_is_caught(self):
        tone = faded_tone()
        n = len(tone)
        cut = [int(20000 * math.sin(2 * math.pi * 440 * i / RATE + 1.0)) for i in range(n)]
        self.assertProblem(self.check("cut", cut), "abruptly")

    def test_dc_offset_is_caught(self):
        self.assertProblem(self.check("dc", faded_tone(peak_db=-4, dc=600)), "DC offset")

    def test_identical_files_are_caught(self):
        seen = {}
        self.check("first", faded_tone(), seen)
        self.assertProblem(self.check("second", faded_tone(), seen), "same samples as first")

    def test_too_long_is_caught(self):
        self.assertProblem(self.check("long", faded_tone(seconds=5.0)), "want 0.05 to 4.5 s")

    def test_loop_seam(self):
        # 441 Hz completes exactly 441 cycles in one second: a seamless loop
        good = [int(20000 * math.sin(2 * math.pi * 441 * i / RATE)) for i in range(RATE)]
        self.assertEqual(self.check("initialize", good), [])
        check_assets.problems.clear()
        bad = [int(20000 * math.sin(2 * math.pi * 441 * i / RATE)) for i in range(RATE - 12)]
        self.assertProblem(self.check("initialize", bad), "loop seam")

    @unittest.skipUnless(shutil.which("lame"), "lame is not installed")
    def test_mp3_bitrate_and_gapless_length(self):
        src = os.path.join(self.tmp, "tone.wav")
        samples = [int(8000 * math.sin(2 * math.pi * 330 * i / RATE)) for i in range(2 * RATE)]
        write_wav(src, samples)
        cbr64 = os.path.join(self.tmp, "a.mp3")
        cbr128 = os.path.join(self.tmp, "b.mp3")
        subprocess.run(["lame", "--silent", "-b", "64", "--cbr", src, cbr64], check=True)
        subprocess.run(["lame", "--silent", "-b", "128", "--cbr", src, cbr128], check=True)
        with open(cbr64, "rb") as f:
            info = check_assets.parse_mp3(f.read())
        self.assertEqual(info["bitrates"], {64})
        self.assertEqual(info["rate"], RATE)
        gapless = info["frames"] * info["spf"] - info["tag"]["delay"] - info["tag"]["padding"]
        self.assertEqual(gapless, len(samples))
        check_assets.check_music(cbr128, "b", decode=False)
        self.assertProblem(check_assets.problems, "want constant 64")
        self.assertProblem(check_assets.problems, "want 30 to 60 s")

    def test_garbage_is_not_an_mp3(self):
        with self.assertRaises(ValueError):
            check_assets.parse_mp3(b"\x00" * 2000)


class ComposerTest(unittest.TestCase):
    def test_modes(self):
        self.assertEqual([n % 12 for n in Key("A", "yu").tones(57, 68)], [9, 0, 2, 4, 7])
        self.assertEqual([n % 12 for n in Key("D", "shang").tones(50, 61)], [2, 4, 7, 9, 0])
        jue = Key("E", "jue")
        self.assertEqual(jue.chord(jue.root("J", 3)), [52, 55])  # no fifth on jue
        self.assertEqual(jue.half_close(), 9)  # so it rests a fourth up

    def test_every_melody_stays_in_its_mode_and_inside_the_loop(self):
        for piece in PIECES:
            key = Key(piece.final, piece.mode)
            for track in build(piece):
                if track.channel == 9:
                    continue
                for n in track.notes:
                    self.assertGreaterEqual(n.start, 0, piece.name)
                    self.assertLessEqual(n.start + n.dur, piece.total_beats + 1e-9, piece.name)
                    if track.name.split(":")[0] in ("lead", "alt", "alt2", "counter", "pad", "arp", "gliss"):
                        self.assertTrue(key.is_tone(n.pitch), "%s %s: %d is outside %s %s"
                                        % (piece.name, track.name, n.pitch, piece.final, piece.mode))

    def test_loops_fit_and_the_downbeat_sounds(self):
        for piece in PIECES:
            self.assertTrue(30 <= piece.seconds <= 60, piece.name)
            starts = [n.start for t in build(piece) for n in t.notes]
            self.assertIn(0, starts, piece.name + ": nothing sounds on the first beat")

    def test_composing_is_repeatable(self):
        for piece in PIECES[:6]:
            a = [(t.name, [(n.start, n.dur, n.pitch, n.vel) for n in t.notes]) for t in build(piece)]
            b = [(t.name, [(n.start, n.dur, n.pitch, n.vel) for n in t.notes]) for t in build(piece)]
            self.assertEqual(a, b, piece.name)

    def test_midi_file_structure(self):
        piece = PIECES[0]
        tracks = build(piece)
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "p.mid")
            write_midi(path, piece.tempo, (piece.beats, 4), tracks, piece.total_beats + 8)
            with open(path, "rb") as f:
                data = f.read()
        self.assertEqual(data[:4], b"MThd")
        fmt, ntracks, tpq = struct.unpack(">HHH", data[8:14])
        self.assertEqual((fmt, ntracks), (1, len(tracks) + 1))
        pos, note_ons, ends = 14, 0, 0
        while pos < len(data):
            self.assertEqual(data[pos:pos + 4], b"MTrk")
            size = struct.unpack(">I", data[pos + 4:pos + 8])[0]
            body = data[pos + 8:pos + 8 + size]
            self.assertTrue(body.endswith(b"\xff\x2f\x00"))
            ends += 1
            i = 0
            while i < len(body):
                while body[i] & 0x80:   # delta time
                    i += 1
                i += 1
                status = body[i]
                if status == 0xFF:
                    length = body[i + 2]
                    i += 3 + length
                elif status & 0xF0 in (0xC0, 0xD0):
                    i += 2
                else:
                    if status & 0xF0 == 0x90 and body[i + 2] > 0:
                        note_ons += 1
                    i += 3
            pos += 8 + size
        self.assertEqual(ends, len(tracks) + 1)
        self.assertEqual(note_ons, sum(len(t.notes) for t in tracks))


class SoundTableTest(unittest.TestCase):
    def test_every_required_sound_has_a_recipe(self):
        missing = sorted(set(check_assets.SOUNDS) - set(SOUNDS))
        self.assertEqual(missing, [])

    def test_the_loops_are_the_ones_the_checker_knows(self):
        self.assertEqual({n for n, r in SOUNDS.items() if r.loop}, check_assets.LOOPING_SOUNDS)


if __name__ == "__main__":
    unittest.main()
