"""The readings of kanji learned from given names."""

import collections
import unittest

from gendata import readings, report, sources


class ReadingsTest(unittest.TestCase):
    @staticmethod
    def kanji(lit, on=(), kun=(), nanori=(), grade=9):
        k = sources.Kanji()
        k.lit, k.grade, k.strokes, k.freq, k.radical = lit, grade, [1], None, None
        k.on, k.kun, k.nanori = list(on), list(kun), list(nanori)
        k.links, k.jis208_variants, k.jis208_code = [], [], None
        return k

    def test_name_readings_are_given_to_their_kanji(self):
        kd = {k.lit: k for k in [
            self.kanji("大", on=["ダイ", "タイ"], kun=["おお.きい"], nanori=["ひろ"]),
            self.kanji("輔", on=["ホ"], nanori=["すけ"]),
            self.kanji("陽", on=["ヨウ"], kun=["ひ"], nanori=["はる"]),
            self.kanji("翔", on=["ショウ"], kun=["かけ.る"]),
            self.kanji("一", on=["イチ"], kun=["ひと"]),
            self.kanji("輝", on=["キ"], kun=["かがや.く"]),
            self.kanji("春", on=["シュン"], kun=["はる"]),
            self.kanji("日", on=["ニチ", "ジツ"], kun=["ひ", "か"]),
            self.kanji("愛", on=["アイ"], nanori=["あ"]),
            self.kanji("宇", on=["ウ"], nanori=["いう"]),
        ]}
        names = {
            ("大輔", "だいすけ"): {"m"},       # both by KANJIDIC2
            ("陽翔", "はると"): {"u"},         # ト of 翔 found in names
            ("一輝", "いっき"): {"m"},         # イチ as イッ
            ("春日", "はるび"): {"f"},         # ヒ voiced
            ("大陽", "ひろはる"): {"g"},
            ("陽", "あきら"): {"m"},           # one kanji: the whole reading
            ("大日", "たいか"): {"g"},         # タイ|カ (タ|イカ leaves two parts unknown)
            ("愛宇", "あいう"): {"f"},         # ア|イウ or アイ|ウ: not split
            ("陽大", "ぬぬぬ"): {"g"},          # no split
        }
        counts, stats = readings.name_reading_counts(names, kd, set(kd))
        self.assertEqual(counts["大"], {"ダイ": 1, "ヒロ": 1, "タイ": 1})
        self.assertEqual(counts["輔"], {"スケ": 1})
        self.assertEqual(counts["翔"], {"ト": 1})
        self.assertEqual(counts["陽"], {"ハル": 2, "アキラ": 1})
        self.assertEqual(counts["一"], {"イチ": 1})
        self.assertEqual(counts["日"], {"ヒ": 1, "カ": 1})
        self.assertNotIn("愛", counts)
        self.assertEqual(stats["not split (no split or more than one)"], 2)

    def test_readings_most_used_in_names_first(self):
        k = self.kanji("大", on=["ダイ", "タイ"], kun=["おお.きい", "おお-"],
                       nanori=["ひろ", "まさ", "とも", "たかし", "はじめ"])
        uses = {"大": {"オオ": 40, "ダイ": 30, "ヒロ": 20, "ト": 9, "モ": 4, "マサ": 1}}
        b = readings.ReadingChooser(report.Report(), name_readings=uses)
        chosen, left = b.readings(k, collections.Counter())
        # The main on and kun readings (ダイ タイ オオ) keep their places; ト (nine names,
        # not in KANJIDIC2) takes one, モ (four) does not; マサ before the unused ones.
        self.assertEqual(chosen, ["ｵｵ", "ﾀﾞｲ", "ﾋﾛ", "ﾄ", "ﾏｻ", "ﾀｲ"])
        self.assertEqual(left, ["ﾄﾓ", "ﾀｶｼ", "ﾊｼﾞﾒ"])
        self.assertEqual(b.added_readings, [("大", "ﾄ", 9)])
        # A name's full-size spelling of a small kana counts for the reading it stands for.
        k = self.kanji("京", on=["キョウ", "ケイ"], kun=["みやこ"], nanori=["あつ"])
        b = readings.ReadingChooser(report.Report(),
                                   name_readings={"京": {"キヨウ": 6, "アツ": 5, "ミヤ": 2}})
        chosen, _ = b.readings(k, collections.Counter())
        self.assertEqual(chosen, ["ｷｮｳ", "ｱﾂ", "ﾐﾔｺ", "ｹｲ"])


if __name__ == "__main__":
    unittest.main()
