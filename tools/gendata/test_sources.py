"""Reading the source lines."""

import unittest

from gendata import names, sources
from gendata.strokes import parse_radical_strokes, radical_strokes


class SourcesTest(unittest.TestCase):
    def test_enamdict_lines(self):
        cases = [
            ("結衣 [ゆい] /(f,s) Yui/", ("結衣", "ゆい", {"f", "s"})),
            ("ＡＢＣ [エービーシー] /(c) ABC/ABC/(o) Audit Bureau/",
             ("ＡＢＣ", "エービーシー", {"c", "o"})),
            ("あーや /(f) A-ya/", ("あーや", "あーや", {"f"})),
            # The header line reads as an entry without tags, so no name comes of it.
            ("　？？？ /ENAMDICT - Japanese Proper Name Dictionary File/Created/",
             ("　？？？", "　？？？", set())),
            ("陽翔 [はると /(u) Haruto/", None),
            ("", None),
        ]
        for line, parsed in cases:
            self.assertEqual(sources.parse_enamdict_line(line), parsed, line)
        for tags, sex in [("m", 1), ("f", 2), ("g", 0), ("u", 0), ("mf", 0), ("mu", 1),
                          ("fu", 2), ("mg", 0)]:
            self.assertEqual(names.tag_sex(set(tags)), sex, tags)

    def test_radical_strokes_parsing(self):
        self.assertEqual(parse_radical_strokes("85.8"), [(85, 8, False)])
        self.assertEqual(parse_radical_strokes("211''.5 13.10"),
                         [(211, 5, True), (13, 10, False)])

    def test_full_radical_strokes(self):
        cases = {1: 1, 6: 1, 7: 2, 29: 2, 30: 3, 61: 4, 64: 4, 85: 4, 94: 4, 96: 5, 113: 5,
                 130: 6, 140: 6, 145: 6, 162: 7, 163: 7, 170: 8, 184: 9, 211: 15, 212: 16,
                 214: 17}
        for number, strokes in cases.items():
            self.assertEqual(radical_strokes(number), strokes, number)
        for bad in (0, 215):
            with self.assertRaises(ValueError):
                radical_strokes(bad)


if __name__ == "__main__":
    unittest.main()
