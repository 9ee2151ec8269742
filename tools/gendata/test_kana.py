"""The readings as the suite stores them."""

import unittest

from gendata import kana
from gendata.delivered import halfwidth_katakana_only


class KanaTest(unittest.TestCase):
    def test_halfwidth_katakana(self):
        cases = [
            ("がっこう", "ｶﾞｯｺｳ", []),
            ("パン", "ﾊﾟﾝ", []),
            ("ヴィー", "ｳﾞｨｰ", []),
            ("ちぢみ", "ﾁﾁﾞﾐ", []),
            ("ゐゑ", "ｲｴ", ["ヰ", "ヱ"]),
            ("ヶ", "ｹ", ["ヶ"]),
        ]
        for text, half, substituted in cases:
            with self.subTest(text=text):
                self.assertEqual(kana.to_halfwidth_katakana(text), (half, substituted))
                self.assertTrue(halfwidth_katakana_only(half))
        for bad in ("漢", "a", "・"):
            with self.subTest(text=bad):
                with self.assertRaises(ValueError):
                    kana.to_halfwidth_katakana(bad)

    def test_stored_reading_follows_the_suites_rule(self):
        # The cases of the suite's own kana rule: names are looked up by these bytes.
        for typed, stored in [("はると", "ﾊﾙﾄ"), ("ハルト", "ﾊﾙﾄ"), ("ﾊﾙﾄ", "ﾊﾙﾄ"),
                              ("ゆうが", "ﾕｳｶﾞ"), ("ユーガ", "ﾕｰｶﾞ"), ("ぱぴぷ", "ﾊﾟﾋﾟﾌﾟ"),
                              ("ヴァ", "ｳﾞｧ"), ("ゔ", "ｳﾞ"), ("みっつ", "ﾐｯﾂ"), ("をん", "ｦﾝ"),
                              ("ﾊﾙﾄー", "ﾊﾙﾄｰ")]:
            self.assertEqual(kana.stored_reading(typed), stored, typed)
        for refused in ("", "陽翔", "haruto", "ゐ", "ヱ", "ヶ", "ヮ", "は　る", "、", "・"):
            self.assertIsNone(kana.stored_reading(refused), refused)

    def test_reading_stem(self):
        for reading, stem in [("おお.きい", "おお"), ("-おお.いに", "おお"), ("ひと-", "ひと"),
                              ("ショウ", "ショウ")]:
            self.assertEqual(kana.reading_stem(reading), stem)


if __name__ == "__main__":
    unittest.main()
