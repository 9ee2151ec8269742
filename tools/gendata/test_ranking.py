"""The split into dictionaries and the order within a file."""

import collections
import unittest

from gendata import entries, files, ranking


class RankingTest(unittest.TestCase):
    @staticmethod
    def entry(i, strokes, uses, kanji=None):
        e = entries.Entry()
        e.kanji = kanji or chr(0x4E00 + i)
        e.strokes, e.uses, e.unclassified = strokes, uses, 0
        e.boys = e.girls = uses
        e.avoided = kanji is not None and kanji in ranking.AVOIDED
        e.rank = (e.avoided, True, -uses, 0, 0, i)
        return e

    def test_split_keeps_135_per_stroke_and_kind(self):
        # 140 kanji of 5 strokes under kind 1; ten of them also share 9 under kind 3.
        entries = [self.entry(i, (5, 7 + i % 3, 9 if i < 10 else 10 + i % 10, 5), 1000 - i)
                   for i in range(140)]
        books = ranking.split_dictionaries(entries)
        self.assertEqual([len(b) for b in books], [135, 5])
        main = {e.kanji for e in books[0]}
        self.assertEqual(main, {chr(0x4E00 + i) for i in range(135)}, "best-ranked first")
        for book in books:
            counts = collections.Counter((k, s) for e in book for k, s in enumerate(e.strokes))
            self.assertLessEqual(max(counts.values()), 135)
            uses = [(e.strokes[0], -e.uses) for e in book]
            self.assertEqual(uses, sorted(uses), "by stroke count, most used first")

    def test_a_used_kanji_takes_the_place_of_unused_ones(self):
        # Kind 3 of 9 strokes holds 135 kanji of 4 strokes (kind 1) used in 100 names down
        # to 0; a kanji of 5 strokes used in 50 names finds kind 3 full while rare kanji
        # of 5 strokes stand in the main dictionary.
        entries = [self.entry(i, (4, 9, 9, 4), 100 - i) for i in range(135)]
        entries += [self.entry(200 + i, (5, 5, 5, 5), 1) for i in range(3)]
        used = self.entry(300, (5, 9, 9, 5), 50)
        used.rank = (False, True, -50, 0, 0, 1000)   # placed after the others
        entries.append(used)
        entries.sort(key=lambda e: e.rank)
        books = ranking.split_dictionaries(entries)
        main = {e.kanji for e in books[0]}
        self.assertIn(used.kanji, main)
        # It took the place of the least used kanji of kind 3 9 strokes with fewer than 5
        # uses; the rare kanji of 5 strokes keep theirs (they held no full count).
        self.assertNotIn(chr(0x4E00 + 134), main)
        self.assertTrue(all(chr(0x4E00 + 200 + i) in main for i in range(3)))
        # The team's list of avoided kanji keeps its kanji waiting.
        avoided = self.entry(301, (5, 9, 9, 5), 60, kanji="死")
        avoided.rank = (True,) + avoided.rank[1:]
        entries2 = [e for e in entries if e is not used] + [avoided]
        books = ranking.split_dictionaries(entries2)
        self.assertNotIn("死", {e.kanji for e in books[0]})


class OrderTest(unittest.TestCase):
    """The order within a file: the boy's and the girl's main dictionary, the others."""

    @staticmethod
    def entry(kanji, strokes, uses, boys, girls):
        e = entries.Entry()
        e.kanji, e.strokes, e.uses, e.unclassified = kanji, (strokes,) * 4, uses, 0
        e.boys, e.girls = boys, girls
        e.avoided = kanji in ranking.AVOIDED
        e.rank = (e.avoided, True, -uses, 0, 0, ord(kanji))
        return e

    def test_each_sex_first_and_the_avoid_list_last_of_every_stroke_count(self):
        main = [self.entry("子", 3, 900, 10, 850), self.entry("大", 3, 800, 600, 150),
                self.entry("亡", 3, 950, 500, 400),     # avoided, however much used
                self.entry("久", 3, 300, 150, 200), self.entry("郎", 9, 700, 690, 1),
                self.entry("美", 9, 990, 40, 900), self.entry("哀", 9, 5, 2, 2)]
        more = [self.entry("死", 6, 99, 50, 40), self.entry("仮", 6, 1, 0, 1),
                self.entry("伎", 6, 3, 1, 1)]
        order = {name: [e.kanji for e in book]
                 for name, book in files.dictionary_files([main, more])}
        self.assertEqual(order["基本辞書男"], list("大久子亡郎美哀"))
        self.assertEqual(order["基本辞書女"], list("子久大亡美郎哀"))
        self.assertEqual(order["副辞書１"], list("伎仮死"))
        self.assertEqual(order["自分辞書"], order["基本辞書男"])
        self.assertEqual(list(order), ["基本辞書男", "基本辞書女", "副辞書１", "自分辞書"])


if __name__ == "__main__":
    unittest.main()
