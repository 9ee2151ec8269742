"""Which names the names file keeps and how it holds them."""

import collections
import unittest

from gendata import names as names_file, shiftjis
from gendata.delivered import parse_quoted


class NamesTest(unittest.TestCase):
    def test_names_kept_grouped_and_ordered(self):
        names = {
            ("陽翔", "はると"): {"u"}, ("晴斗", "はると"): {"m"}, ("遥斗", "ハルト"): {"m", "f"},
            ("陽翔", "はる"): {"f"}, ("陽々", "よよ"): {"g"},
            ("ゐ子", "ゐこ"): {"f"}, ("はる子", "はるこ"): {"f"}, ("陽陽陽陽", "よ"): {"g"},
            ("陽鬱", "よう"): {"g"}, ("陽a", "よう"): {"g"}, ("々陽", "よよう"): {"g"},
            ("陽太", "ようた"): {"s"},
        }
        kanji = set("陽翔晴斗遥太")
        by_reading, left = names_file.names_by_reading(names, kanji)
        self.assertEqual(set(by_reading), {"ﾊﾙﾄ", "ﾊﾙ", "ﾖﾖ", "ﾖｳﾀ"})
        self.assertEqual(left, {names_file.LEFT_READING: 1, names_file.LEFT_KANA: 1,
                                names_file.LEFT_LONG: 1, names_file.LEFT_OUTSIDE: 1,
                                names_file.LEFT_OTHER: 2})
        del by_reading["ﾖｳﾀ"]
        used = {"陽": 9, "翔": 5, "晴": 7, "斗": 5, "遥": 5, "太": 1, "々": 2}
        data = names_file.names_file_bytes(by_reading, kanji, collections.Counter(used))
        records = parse_quoted(data)
        self.assertEqual(records[0], ["NAMAE", 7, 3])
        self.assertEqual(records[1:8], sorted([[k, n] for k, n in used.items()],
                                              key=lambda r: shiftjis.sjis(r[0])))
        # 晴斗 (smallest count 5) and 遥斗 (5) before 陽翔 (5) by their bytes; ties of the
        # smallest count go by Shift_JIS bytes.
        lines = {r[0]: r[1:] for r in records[8:]}
        self.assertEqual(lines["ﾊﾙﾄ"], ["晴斗", 1, "遥斗", 0, "陽翔", 0])
        self.assertEqual(lines["ﾊﾙ"], ["陽翔", 2])
        self.assertEqual(lines["ﾖﾖ"], ["陽々", 0])
        self.assertEqual([shiftjis.sjis(r[0]) for r in records[8:]],
                         sorted(shiftjis.sjis(r[0]) for r in records[8:]))


if __name__ == "__main__":
    unittest.main()
