"""The readings of kanji learned from given names."""

import collections
import unittest

from gendata import names as names_file
from gendata import readings, report, sources


def kanji(lit, on=(), kun=(), nanori=(), grade=9):
    k = sources.Kanji()
    k.lit, k.grade, k.strokes, k.freq, k.radical = lit, grade, [1], None, None
    k.on, k.kun, k.nanori = list(on), list(kun), list(nanori)
    k.links, k.jis208_variants, k.jis208_code = [], [], None
    return k


def given_names(lines, sex=names_file.SEX_EITHER):
    """GivenName values from ENAMDICT source lines, all of one sex."""
    entries = {}
    for line in lines:
        writing, reading, tags = sources.parse_enamdict_line(line)
        entries[(writing, reading)] = tags.intersection(sources.GIVEN_TAGS)
    merged, _ = names_file.merge_names(entries, {})
    for name in merged.values():
        name.sex = sex
    return merged


class Uses:
    """Name readings given as plain figures: {kanji: {reading: names}}."""

    def __init__(self, figures, whole=()):
        self.figures, self.whole = figures, set(whole)

    def of(self, ch):
        out = {}
        for r, n in self.figures.get(ch, {}).items():
            use = readings.ReadingUse()
            use.names = n
            use.whole = (ch, r) in self.whole
            out[r] = use
        return out


KANJI = {k.lit: k for k in [
    kanji("大", on=["ダイ", "タイ"], kun=["おお.きい"], nanori=["ひろ"]),
    kanji("輔", on=["ホ"], nanori=["すけ"]),
    kanji("陽", on=["ヨウ"], kun=["ひ"], nanori=["はる"]),
    kanji("翔", on=["ショウ"], kun=["かけ.る", "と.ぶ"]),
    kanji("一", on=["イチ"], kun=["ひと"]),
    kanji("輝", on=["キ"], kun=["かがや.く"]),
    kanji("春", on=["シュン"], kun=["はる"]),
    kanji("日", on=["ニチ", "ジツ"], kun=["ひ", "か"]),
    kanji("愛", on=["アイ"], nanori=["あ"]),
    kanji("宇", on=["ウ"], nanori=["いう"]),
    kanji("子", on=["シ"], kun=["こ"]),
    kanji("千", on=["セン"], kun=["ち"]),
    kanji("鶴", on=["カク"], kun=["つる"]),
    kanji("歩", on=["ホ", "ブ"], kun=["ある.く"]),
    kanji("菜", on=["サイ"], kun=["な"]),
    # Readings no kanji can have: the nanori ん, the affix -っこ, りー, ぴ, づめ.
    kanji("武", on=["ブ", "ム"], kun=["たけ"], nanori=["ん", "たけし"]),
    kanji("児", on=["ジ"], kun=["こ", "-っこ"]),
    kanji("放", on=["ホウ"], kun=["はな.す", "-っぱな.し"]),
    kanji("里", on=["リ"], kun=["さと"], nanori=["りー"]),
    kanji("美", on=["ビ", "ミ"], kun=["うつく.しい"], nanori=["ぴ", "よし"]),
    kanji("都", on=["ト", "ツ"], kun=["みやこ"], nanori=["づめ"]),
    kanji("真", on=["シン"], kun=["ま"], nanori=["まこと"]),
    kanji("告", on=["コク"], kun=["つ.げる"]),
    kanji("優", on=["ユウ", "ウ"], kun=["やさ.しい", "すぐ.れる"], nanori=["ゆ"]),
]}


class SplitTest(unittest.TestCase):
    def uses(self, lines, sex=names_file.SEX_EITHER):
        found = readings.NameReadings(given_names(lines, sex), KANJI, set(KANJI))
        return {ch: {r: u.names for r, u in found.of(ch).items()} for ch in KANJI}, found

    def test_name_readings_are_given_to_their_kanji(self):
        uses, found = self.uses([
            "大輔 [だいすけ] /(m)/",        # both by KANJIDIC2
            "陽翔 [はると] /(m)/",          # ト: the stem of と.ぶ
            "一輝 [いっき] /(m)/",          # イチ as イッ
            "春日 [はるび] /(f)/",          # ヒ voiced
            "大陽 [ひろはる] /(g)/",
            "陽 [あきら] /(m)/",            # one kanji: the whole reading
            "大日 [たいか] /(g)/",          # タイ|カ (タ|イカ leaves two parts unknown)
            "陽大 [ぬぬぬ] /(g)/",          # no way fits
            "千鶴 [ちづる] /(f)/",          # ツル voiced inside the name
            "一歩 [いっぽ] /(m)/",          # イチ as イッ, ホ as ポ
        ])
        self.assertEqual(uses["大"], {"ダイ": 1, "ヒロ": 1, "タイ": 1})
        self.assertEqual(uses["輔"], {"スケ": 1})
        self.assertEqual(uses["翔"], {"ト": 1})
        self.assertEqual(uses["陽"], {"ハル": 2, "アキラ": 1})
        self.assertEqual(uses["一"], {"イチ": 2})
        self.assertEqual(uses["日"], {"ヒ": 1, "カ": 1})
        self.assertEqual(uses["鶴"], {"ツル": 1})
        self.assertEqual(uses["歩"], {"ホ": 1})
        self.assertEqual(found.stats[readings.SPLIT_NONE], 1)
        self.assertTrue(found.of("陽")["アキラ"].whole)

    def test_ways_that_fit_alike_are_weighed_by_the_names_that_split_one_way(self):
        # 愛宇 あいう fits ア|イウ and アイ|ウ; 愛子 あいこ splits one way only, アイ|コ.
        uses, found = self.uses(["愛宇 [あいう] /(f)/", "愛子 [あいこ] /(f)/"])
        # アイ|ウ: (1 + 0.5) * (0 + 0.5); ア|イウ: (0 + 0.5) * (0 + 0.5).
        self.assertAlmostEqual(uses["愛"]["アイ"], 1.75)
        self.assertAlmostEqual(uses["愛"]["ア"], 0.25)
        self.assertAlmostEqual(uses["宇"]["ウ"], 0.75)
        self.assertAlmostEqual(uses["宇"]["イウ"], 0.25)
        self.assertEqual(found.stats[readings.SPLIT_WEIGHED], 1)

    def test_counts_by_sex_and_weight(self):
        boys = given_names(["翔太 [しょうた] /(m)/"], names_file.SEX_BOY)
        either = given_names(["翔 [しょう] /(g)/", "翔子 [しょうこ] /(u)/"])
        boys.update(either)
        found = readings.NameReadings(boys, dict(KANJI, 太=kanji("太", on=["タ", "タイ"])),
                                      set(KANJI) | {"太"})
        use = found.of("翔")["ショウ"]
        # 翔太 for boys, 翔 for both, 翔子 (tagged u only) for both with half weight.
        self.assertEqual((use.names, use.boys, use.girls), (2.5, 2.5, 1.5))

    def test_no_impossible_reading_comes_of_the_sources(self):
        uses, found = self.uses([
            "一武 [いちん] /(m)/",      # イチ|ン: no reading begins with ン
            "里 [りー] /(f)/", "美 [ぴ] /(f)/", "児 [っこ] /(m)/", "都 [づめ] /(f)/",
            "放太 [っぱなた] /(m)/", "武 [ん] /(m)/", "武里 [たけりー] /(m)/",
            "児美 [じぴ] /(f)/",        # ピ only as a sound change of ヒ, which 美 lacks
        ])
        for ch, found_uses in uses.items():
            for r in found_uses:
                self.assertFalse(readings.impossible(r), (ch, r))
        for ch in "武児放里美都":
            on, kun, nanori, stems = readings.kanjidic_readings(KANJI[ch])
            for r in on + kun + nanori + stems:
                self.assertFalse(readings.impossible(r), (ch, r))
        chooser = readings.ReadingChooser(report.Report(), found)
        for ch in "武児放里美都":
            chosen, left = chooser.readings(KANJI[ch], collections.Counter())
            for r in chosen + left:
                with self.subTest(kanji=ch, reading=r):
                    self.assertFalse(readings.impossible(r))
                    self.assertNotIn(r, ("ﾝ", "ｯｺ", "ｯﾊﾟﾅ", "ﾘｰ", "ﾋﾟ", "ﾂﾞﾒ"))

    def test_impossible(self):
        for reading, bad in [("ﾝ", True), ("ｯｺ", True), ("ﾘｰ", True), ("ﾋﾟ", True),
                             ("ﾂﾞﾒ", True), ("ﾁﾞ", True), ("ｧ", True), ("", True),
                             ("ン", True), ("ヅル", True), ("パ", True), ("リー", True),
                             ("ﾏｺﾄ", False), ("ﾀﾞｲ", False), ("ｼﾞｭﾝ", False), ("ﾁ", False),
                             ("ジュン", False), ("ヒ", False)]:
            self.assertEqual(readings.impossible(reading), bad, reading)


class SixReadingsTest(unittest.TestCase):
    def test_readings_most_used_in_names_first(self):
        k = kanji("大", on=["ダイ", "タイ"], kun=["おお.きい", "おお-"],
                  nanori=["ひろ", "まさ", "とも", "たかし", "はじめ"])
        uses = Uses({"大": {"オオ": 40, "ダイ": 30, "ヒロ": 20, "ト": 9, "モ": 4, "マサ": 1}})
        b = readings.ReadingChooser(report.Report(), name_readings=uses)
        chosen, left = b.readings(k, collections.Counter())
        # The main on and kun readings (ダイ タイ オオ) keep their places; ト (nine names,
        # not in KANJIDIC2) takes one, モ (four) does not; the nanori マサ, in one name only,
        # takes none and leads the note before the unused ones.
        self.assertEqual(chosen, ["ｵｵ", "ﾀﾞｲ", "ﾋﾛ", "ﾄ", "ﾀｲ"])
        self.assertEqual(left, ["ﾏｻ", "ﾄﾓ", "ﾀｶｼ", "ﾊｼﾞﾒ"])
        self.assertEqual(b.added_readings, [("大", "ﾄ", 9)])
        # A name's full-size spelling of a small kana counts for the reading it stands for.
        k = kanji("京", on=["キョウ", "ケイ"], kun=["みやこ"], nanori=["あつ"])
        b = readings.ReadingChooser(report.Report(),
                                    name_readings=Uses({"京": {"キヨウ": 6, "アツ": 5, "ミヤ": 2}}))
        chosen, _ = b.readings(k, collections.Counter())
        self.assertEqual(chosen, ["ｷｮｳ", "ｱﾂ", "ﾐﾔｺ", "ｹｲ"])

    def test_a_stem_before_okurigana_is_a_reading_only_when_names_use_it(self):
        chooser = readings.ReadingChooser(report.Report(), Uses({
            "美": {"ミ": 50, "ヨシ": 20, "ウツク": 1},
            "翔": {"ショウ": 30, "ト": 40, "カケ": 12},
            "優": {"ユウ": 30, "ユ": 20, "スグ": 9},
            "告": {"コク": 1}}))
        cases = [("美", ["ﾐ", "ﾖｼ", "ﾋﾞ"], ["ｳﾂｸ"]),         # うつく.しい: one name only
                 ("翔", ["ﾄ", "ｼｮｳ", "ｶｹ"], []),             # かけ.る, と.ぶ: used
                 ("告", ["ｺｸ"], ["ﾂ"]),                      # つ.げる: never
                 ("優", ["ﾕｳ", "ﾕ"], ["ｽｸﾞ", "ﾔｻ"])]         # すぐ.れる: too few
        for ch, present, absent in cases:
            with self.subTest(kanji=ch):
                chosen, left = chooser.readings(KANJI[ch], collections.Counter())
                self.assertEqual([r for r in chosen if r in present], present)
                for r in absent:
                    self.assertNotIn(r, chosen + left)
        # A kanji whose only reading is a stem keeps it: no record goes without a reading.
        chosen, _ = chooser.readings(kanji("込", kun=["こ.む"]), collections.Counter())
        self.assertEqual(chosen, ["ｺ"])

    def test_whole_readings_of_one_kanji_names_come_first_in_the_note(self):
        figures = {"真": {"マ": 90, "シン": 40, "マサ": 30, "ミ": 20, "マナ": 10, "サネ": 9,
                          "ナオ": 8, "マコト": 1, "シンジ": 1}}
        chooser = readings.ReadingChooser(report.Report(), Uses(
            figures, whole={("真", "マコト")}))
        k = kanji("真", on=["シン"], kun=["ま"], nanori=["まさ", "み", "まな", "さね", "なお"])
        chosen, left = chooser.readings(k, collections.Counter())
        self.assertEqual(chosen, ["ﾏ", "ｼﾝ", "ﾏｻ", "ﾐ", "ﾏﾅ", "ｻﾈ"])
        # ﾏｺﾄ, the whole reading of the name 真, before ﾅｵ although fewer names use it;
        # ｼﾝｼﾞ, in one name that is no whole reading, is no reading at all.
        self.assertEqual(left, ["ﾏｺﾄ", "ﾅｵ"])
        self.assertEqual(readings.note_text([], left), "他の名のり：ﾏｺﾄ ﾅｵ")


if __name__ == "__main__":
    unittest.main()
