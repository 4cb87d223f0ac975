"""Every piece of the game's music, one row each: music.py writes
data/music/NAME.mp3 for every piece listed here.

Chord roots are written per bar by the initial of the mode tone they stand
on: G(ong) S(hang) J(ue) Z(hi) Y(u).  A section of eight bars is a question
phrase and its answer; a four-bar section is one phrase.  A loop must last
30 to 60 seconds: bars x beats x 60 / tempo."""

from arranger import Piece, Section as S

PIECES = [
    # --- title and game over
    # Title: flute then erhu over harp and strings, a gong stroke on the downbeat.
    Piece("begin", 1001, "D", "gong", 80, 4, "calm",
          [S("A", "G Y Z G  S Z G G", 0.5), S("B", "Y Y Z Z  G S Z Z", 0.8, lead="fiddle")],
          lead="flute", lead_range=(69, 88), counter="koto", arp="harp", pad="strings",
          bass="contrabass", bass_style="half", drums="calm", taiko=True, timpani=True,
          brass="horn", gliss=True, opening_gong=True),
    # Game over: a lone erhu lament in yu over slow strings and harp.
    Piece("gamefail", 1002, "A", "yu", 60, 4, "calm",
          [S("A", "Y Y S Y  G Z Y Y", 0.3), S("B", "S S Z Z", 0.45, close="half")],
          lead="fiddle", lead_range=(62, 81), arp="harp", arp_step=1.0, pad="slow_strings",
          bass="cello"),

    # --- ordinary battles
    Piece("zd1", 2001, "E", "yu", 152, 4, "drive",
          [S("A", "Y Y Z Z  G G Z Z", 0.7), S("B", "S S Y Y  Z Z Y Y", 0.9, lead="fiddle"),
           S("A", "Y Y Z Z  G G Z Z", 0.75), S("C", "S S Z Z", 1.0, close="half")],
          lead="shanai", lead_range=(64, 84), arp="shamisen", pad="strings", bass_style="drive",
          drums="drive", taiko=True, brass="brass"),
    Piece("zd2", 2002, "G", "zhi", 144, 4, "drive",
          [S("A", "Z Z G G  S S Z Z", 0.7), S("B", "Y Y G G  S S Z Z", 0.85, lead="shakuhachi"),
           S("A", "Z Z G G  S S Z Z", 0.8), S("C", "Y Y S S", 0.95, close="half")],
          lead="piccolo", lead_range=(72, 91), counter="shamisen", arp="koto", pad="strings",
          bass_style="drive", drums="drive", taiko=True),
    Piece("zd3", 2003, "B", "jue", 160, 4, "drive",
          [S("A", "J J Y Y  Z Z J J", 0.7), S("B", "G G S S  Y Y J J", 0.9, lead="shanai"),
           S("A", "J J Y Y  Z Z J J", 0.8), S("C", "Y Y Z Z  G G J J", 1.0, close="half")],
          lead="fiddle", lead_range=(64, 84), arp="pizz", pad="tremolo", bass_style="drive",
          drums="drive", taiko=True, brass="trombone"),
    Piece("zd4", 2004, "D", "shang", 138, 4, "drive",
          [S("A", "S S Y Y  Z Z S S", 0.7), S("B", "G G Y Y  Z Z S S", 0.9, lead="shanai"),
           S("A", "S S Y Y  Z Z S S", 0.85)],
          lead="shamisen", lead_range=(62, 83), counter="pan_flute", arp="koto", pad="strings",
          bass_style="drive", drums="drive", taiko=True, brass="brass"),

    # --- exploring
    # Town: busy and friendly, flute with shamisen and koto, wood blocks.
    Piece("lyu1", 3001, "F", "gong", 100, 4, "flow",
          [S("A", "G G Y Y  S Z G G", 0.5), S("B", "Y Y Z Z  S S Z Z", 0.65),
           S("C", "G Y Z G", 0.55)],
          lead="flute", lead_range=(67, 86), counter="shamisen", arp="koto", pad="strings",
          bass="pizz", bass_style="half", drums="flow", gliss=True),
    # Countryside: a pan flute tune in three, harp and gentle strings.
    Piece("lyu2", 3002, "G", "zhi", 90, 3, "calm",
          [S("A", "Z Z G G  S S Z Z", 0.45), S("B", "Y Y G G  S S Z Z", 0.6),
           S("A", "Z Z G G  S S Z Z", 0.5)],
          lead="pan_flute", lead_range=(67, 86), arp="harp", pad="strings", bass="cello",
          bass_style="half", drums="calm"),
    # Mountain paths: a lone shakuhachi over koto and high strings, slow and wide.
    Piece("lyu3", 3003, "D", "yu", 66, 4, "calm",
          [S("A", "Y Y Z Y  G G Z Y", 0.35), S("B", "G G Z Z", 0.55, close="half")],
          lead="shakuhachi", lead_range=(62, 81), arp="koto", pad="slow_strings", bass="cello",
          drums="calm", gliss=True),
    # The capital: stately erhu with koto following, horns and a soft drum.
    Piece("lyu4", 3004, "C", "gong", 92, 4, "flow",
          [S("A", "G G Z Z  Y Y S Z", 0.5), S("B", "Y Y J J  S S Z Z", 0.7),
           S("C", "G Y Z G", 0.6)],
          lead="fiddle", lead_range=(65, 84), counter="koto", arp="harp", pad="strings",
          bass_style="half", drums="flow", taiko=True, brass="horn", gliss=True),
    # Village: a homely ocarina with shamisen strumming and wood blocks.
    Piece("lyu5", 3005, "A", "shang", 104, 4, "flow",
          [S("A", "S S G G  Z Z S S", 0.5), S("B", "Y Y Z Z  G G S S", 0.6),
           S("C", "S G Z S", 0.55)],
          lead="ocarina", lead_range=(69, 88), arp="shamisen", pad="slow_strings", bass="pizz",
          bass_style="half", drums="flow"),

    # --- interludes: a tender lament and its resolution on the same tones
    Piece("yixiu1", 4001, "E", "yu", 63, 4, "calm",
          [S("A", "Y Y S S  G G Z Y", 0.3), S("B", "G G S Z", 0.45, close="half")],
          lead="fiddle", lead_range=(64, 83), arp="koto", arp_step=1.0, pad="slow_strings",
          bass="cello"),
    Piece("yixiu2", 4002, "G", "gong", 69, 4, "calm",
          [S("A", "G G Y Y  S S Z G", 0.4), S("B", "Y Y Z G", 0.5)],
          lead="flute", lead_range=(67, 86), arp="harp", pad="strings", bass="cello",
          drums="calm", gliss=True),

    # --- chapter endings
    Piece("over1", 5001, "C", "gong", 116, 4, "flow",
          [S("A", "G G Z Z  Y Y Z G", 0.7), S("B", "S S Z Z  Y Y Z Z", 0.9, lead="fiddle"),
           S("A", "G G Z Z  Y Y Z G", 0.8)],
          lead="shanai", lead_range=(67, 86), arp="koto", pad="strings", bass_style="march",
          drums="march", taiko=True, timpani=True, brass="brass", gliss=True, opening_gong=True),
    Piece("over2", 5002, "D", "gong", 108, 4, "flow",
          [S("A", "G Y S Z  G Y Z G", 0.7), S("B", "Y Y Z Z  S S Z Z", 0.85),
           S("C", "G S Z G", 0.8)],
          lead="fiddle", lead_range=(66, 86), counter="flute", arp="harp", pad="strings",
          bass_style="march", drums="march", taiko=True, brass="horn", gliss=True),

    # --- story battles against strong foes
    Piece("smallboss1", 6001, "C#", "yu", 132, 4, "drive",
          [S("A", "Y Y Y Y  Z Z Y Y", 0.75), S("B", "G G S S  Z Z Y Y", 0.9),
           S("C", "S S Z Z  Y Y Y Y", 0.85, close="half")],
          lead="shakuhachi", lead_range=(61, 81), arp="koto", pad="tremolo", bass_style="drive",
          drums="drive", taiko=True, timpani=True),
    Piece("smallboss2", 6002, "F#", "jue", 126, 4, "drive",
          [S("A", "J J J J  Y Y J J", 0.75), S("B", "Z Z Y Y  S S J J", 0.95),
           S("A", "J J J J  Y Y J J", 0.8)],
          lead="shanai", lead_range=(61, 81), arp="shamisen", pad="tremolo", bass_style="drive",
          drums="grave", taiko=True, timpani=True, brass="trombone"),
    Piece("smallboss3", 6003, "A", "shang", 138, 4, "drive",
          [S("A", "S S Y Y  S S Z Z", 0.75), S("B", "G G Y Y  Z Z S S", 0.9, lead="piccolo"),
           S("A", "S S Y Y  S S Z Z", 0.8), S("C", "Y Y Z Z", 1.0, close="half")],
          lead="fiddle", lead_range=(64, 84), arp="shamisen", pad="strings", bass_style="drive",
          drums="drive", taiko=True, brass="brass"),
    Piece("smallboss5", 6005, "G", "yu", 120, 4, "drive",
          [S("A", "Y Y Z Z  Y Y S S", 0.75), S("B", "G G Z Z  S S Y Y", 0.9),
           S("C", "Z Z S S  Y Y Y Y", 0.85, close="half")],
          lead="horn", lead_range=(58, 77), counter="koto", arp="koto", pad="tremolo",
          bass_style="drive", drums="grave", taiko=True, timpani=True),

    # --- great bosses
    Piece("bigboss1", 7001, "D", "yu", 92, 4, "grave",
          [S("A", "Y Y Z Z  S S Y Y", 0.8), S("B", "G G Z Z  S S Y Y", 1.0)],
          lead="brass", lead_range=(57, 76), counter="choir", arp="koto", pad="tremolo",
          bass_style="drive", drums="grave", taiko=True, timpani=True, opening_gong=True),
    Piece("bigboss3", 7003, "C", "jue", 104, 4, "grave",
          [S("A", "J J Y Y  Z Z J J", 0.8), S("B", "S S Y Y  G G J J", 1.0),
           S("C", "Y Y J J", 0.9, close="half")],
          lead="shanai", lead_range=(60, 79), counter="cello", arp="pizz", pad="choir",
          bass_style="drive", drums="grave", taiko=True, timpani=True, brass="trombone",
          opening_gong=True),
]
