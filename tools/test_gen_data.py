"""Checks of the delivered files in data/ and of the generator's source-free helpers.

Runs from the repository root:  python3 -m unittest discover -s tools -p 'test_*.py'
The tests of the committed files and of the generator's helpers need none of the sources
(KANJIDIC2, ENAMDICT, Unihan); the check against Unihan skips when Unihan is not installed.
"""

import collections
import os
import re
import shutil
import struct
import subprocess
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
sys.path.insert(0, os.path.join(ROOT, "tools"))

import gen_data  # noqa: E402  (only its helpers that need no sources are used)

STATUS_MARKS = (">", "\uff63", "}", "]", ")")


def read_bytes(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


def parse_quoted(data, name="?"):
    """Independent reader of the quoted form: a list of records, each a list of items
    (str for quoted texts, int for numbers).  Fails on anything else."""
    text = data.decode("cp932")
    if gen_data.sjis(text) != data:
        raise AssertionError("%s: not the Shift_JIS codes the suite writes" % name)
    if text and not text.endswith("\r\n"):
        raise AssertionError("%s: last line without CR LF" % name)
    records = []
    for line in text.split("\r\n")[:-1]:
        if "\r" in line or "\n" in line:
            raise AssertionError("%s: bare CR or LF in %r" % (name, line))
        items, i = [], 0
        while True:
            if line.startswith('"', i):
                end = line.index('"', i + 1)
                items.append(line[i + 1:end])
                i = end + 1
            else:
                end = line.find(",", i)
                end = len(line) if end < 0 else end
                items.append(int(line[i:end]))
                i = end
            if i == len(line):
                break
            if line[i] != ",":
                raise AssertionError("%s: junk after an item in %r" % (name, line))
            i += 1
        records.append(items)
    return records


def read_quoted(name):
    return parse_quoted(read_bytes(name), name)


def dictionary_names():
    return [r[0] for r in read_quoted("辞書.DAT")]


def condition_tables():
    return [(r[0], r[1]) for r in read_quoted("画表.DAT")]


def read_category(path):
    data = read_bytes(path)
    assert len(data) % 4 == 0, path
    return [struct.unpack_from("<hH", data, i) for i in range(0, len(data), 4)]


def halfwidth_katakana_only(text):
    return all(0xA6 <= b <= 0xDF for b in text.encode("cp932"))


class DictionaryData:
    """All delivered dictionaries, read once."""
    _cache = None

    @classmethod
    def get(cls):
        if cls._cache is None:
            cls._cache = {n: read_quoted(n + ".DAT") for n in dictionary_names()}
        return cls._cache


class TextFilesTest(unittest.TestCase):
    def test_every_text_file_is_cp932_with_crlf_in_the_quoted_form(self):
        names = [n for n in os.listdir(DATA) if n.endswith(".DAT")]
        self.assertGreater(len(names), 10)
        for name in names:
            with self.subTest(file=name):
                records = read_quoted(name)
                if name.startswith("名候補"):
                    self.assertEqual(read_bytes(name), b"")
                else:
                    self.assertTrue(records)

    def test_reader_catches_faulty_lines(self):
        # The last case: 郞 on its NEC-selected code, which the suite never writes.
        for bad in [b'"a",1\n', b'"a"1\r\n', b'"a",x\r\n', b'"\x82\xa0', b'1,\r\n',
                    b'"\xee\x9a"\r\n']:
            with self.subTest(line=bad):
                with self.assertRaises((AssertionError, ValueError, UnicodeDecodeError)):
                    parse_quoted(bad)


class DictionaryFilesTest(unittest.TestCase):
    def test_list_names_existing_dictionaries_and_the_own_copy(self):
        names = dictionary_names()
        self.assertEqual(names[0], "基本辞書")
        self.assertEqual(names[-1], "自分辞書")
        self.assertLessEqual(len(names), 10)
        self.assertEqual(read_bytes("自分辞書.DAT"), read_bytes("基本辞書.DAT"))

    def test_header_records(self):
        for name, records in DictionaryData.get().items():
            with self.subTest(dictionary=name):
                head = records[:8]
                self.assertEqual([r[0] for r in head[:4]], ["総格", "人格", "外格", "地格"])
                for r in head:
                    self.assertEqual(len(r), 12)
                    self.assertEqual(r[1:5], [0, 0, 0, 0])
                self.assertTrue(all(head[0][5:8]), "three diagram captions in record 1")
                kinds = [r[0] for r in head[4:8]]
                self.assertTrue(all(kinds))
                self.assertEqual(len(set(kinds)), 4)
                self.assertEqual(kinds, [r[0] for r in DictionaryData.get()["基本辞書"][4:8]])

    def test_entries_keep_the_limits(self):
        for name, records in DictionaryData.get().items():
            with self.subTest(dictionary=name):
                self.assertLessEqual(len(records), 2001)
                self.assertGreater(len(records), 8)
                counts = collections.Counter()
                for r in records[8:]:
                    self.assertEqual(len(r), 12, r)
                    self.assertIsInstance(r[0], str)
                    self.assertTrue(all(isinstance(x, int) for x in r[1:5]), r)
                    self.assertTrue(all(isinstance(x, str) for x in r[5:]), r)
                    for kind, s in enumerate(r[1:5]):
                        self.assertTrue(1 <= s <= 26, r)
                        counts[(kind, s)] += 1
                worst = max(counts.values())
                self.assertLessEqual(worst, 135, name)

    def test_every_reading_is_halfwidth_katakana_and_reading_1_is_present(self):
        for name, records in DictionaryData.get().items():
            with self.subTest(dictionary=name):
                for r in records[8:]:
                    self.assertTrue(r[5], r)
                    for reading in r[5:11]:
                        self.assertTrue(halfwidth_katakana_only(reading), r)

    def test_kanji_and_note_fields(self):
        seen = {}
        for name, records in DictionaryData.get().items():
            if name == "自分辞書":
                continue
            for r in records[8:]:
                kanji, note = r[0], r[11]
                with self.subTest(kanji=kanji):
                    self.assertEqual(len(kanji), 1)
                    self.assertEqual(len(kanji.encode("cp932")), 2)
                    self.assertNotIn(kanji, seen, "also in %s" % seen.get(kanji))
                    seen[kanji] = name
                    self.assertIn(note[:1], STATUS_MARKS)
                    if note[0] in "})":
                        old = note[1:2]
                        self.assertEqual(len(old.encode("cp932")), 2, note)
                        self.assertNotEqual(old, kanji)
                    self.assertLessEqual(len(note.encode("cp932")), 260)
        self.assertGreater(len(seen), 2800)


# Counts under kinds 1..4 and the status of well-known kanji.  Kinds 1 and 4 count the
# kanji and its traditional form as printed; kinds 3 and 2 add the strokes the radical
# lacks as written against its full character (氵 +1, 艹 +3, 辶 +4, 阝 +4 or +5, 王 +1, …).
# Kinds 2 and 4 use the traditional form (國, 龍, 櫻, 學, 澤, 蘆, 遙, 彌, 郞, 硏, and the old
# 海, 都 and 祐 that Shift_JIS lacks).
WELL_KNOWN = [
    # kanji, kind 1, 2, 3, 4, status mark, old form (for } and ))
    ("山", 3, 3, 3, 3, ">", None),
    ("田", 5, 5, 5, 5, ">", None),
    ("花", 7, 10, 10, 7, ">", None),
    ("芝", 6, 9, 9, 6, ">", None),
    ("華", 10, 13, 13, 10, ">", None),
    ("清", 11, 12, 12, 11, ">", None),
    ("陽", 12, 17, 17, 12, ">", None),
    ("学", 8, 16, 8, 16, ">", None),
    ("沢", 7, 17, 8, 16, ">", None),
    ("国", 8, 11, 8, 11, "}", "國"),
    ("竜", 10, 16, 10, 16, "}", "龍"),
    ("桜", 10, 21, 10, 21, "}", "櫻"),
    ("弥", 8, 17, 8, 17, "}", "彌"),
    ("海", 9, 11, 10, 10, "}", "？"),
    ("都", 11, 16, 15, 12, "}", "？"),
    ("漢", 13, 15, 14, 14, "}", "？"),
    ("郎", 9, 14, 13, 10, "}", "郞"),
    ("郞", 10, 14, 14, 10, "\uff63", None),
    ("研", 9, 11, 9, 11, ">", None),
    ("郷", 11, 17, 15, 13, ">", None),
    ("翔", 12, 12, 12, 12, "\uff63", None),
    ("龍", 16, 16, 16, 16, "\uff63", None),
    ("遥", 12, 17, 16, 14, ")", "遙"),
    ("祐", 9, 10, 10, 10, ")", "？"),
    ("芦", 7, 22, 10, 19, "]", None),
    ("曽", 11, 12, 11, 12, "}", "曾"),
    # 麦 is written with radical 麥 in 7 strokes: 4 more as the full character.
    ("麦", 7, 11, 11, 11, ">", None),
    ("政", 9, 9, 9, 9, ">", None),
]

# The strokes the radical lacks as written, by its shape, with kanji that carry it.
RADICAL_EXTRA = [
    ("氵", 1, "海清漢洋波"), ("扌", 1, "指持拓"), ("忄", 1, "性情慎"), ("犭", 1, "独猛"),
    ("礻", 1, "神福祐"), ("衤", 1, "裕補"), ("艹", 3, "花芽華英"), ("辶", 4, "道遠進"),
    ("阝 (阜)", 5, "陽陸院"), ("阝 (邑)", 4, "郎都部"), ("王", 1, "球理琴"),
    ("⺼", 2, "肝胸脚"), ("罒", 1, "置罪"), ("木", 0, "林桜"), ("口", 0, "味呼"),
]


class WellKnownKanjiTest(unittest.TestCase):
    def test_counts_and_status(self):
        entries = {}
        for name, records in DictionaryData.get().items():
            for r in records[8:]:
                entries.setdefault(r[0], r)
        for kanji, k1, k2, k3, k4, mark, old in WELL_KNOWN:
            with self.subTest(kanji=kanji):
                r = entries.get(kanji)
                self.assertIsNotNone(r, "not delivered")
                self.assertEqual(r[1:5], [k1, k2, k3, k4])
                self.assertEqual(r[11][:1], mark)
                if old is not None:
                    self.assertEqual(r[11][1:2], old)

    def test_kinds_3_and_2_add_the_strokes_the_radical_lacks(self):
        entries = {}
        for name, records in DictionaryData.get().items():
            for r in records[8:]:
                entries.setdefault(r[0], r)
        for shape, extra, kanji in RADICAL_EXTRA:
            for ch in kanji:
                with self.subTest(kanji=ch, radical=shape):
                    k1, k2, k3, k4 = entries[ch][1:5]
                    self.assertEqual(k3 - k1, extra)
        for ch, r in entries.items():
            k1, k2, k3, k4 = r[1:5]
            with self.subTest(kanji=ch):
                self.assertGreaterEqual(k3, k1)
                self.assertGreaterEqual(k2, k4)
                if k1 == k4 and "旧字体" not in r[11] and r[11][:1] in ">\uff63":
                    self.assertEqual(k2, k3, "no old form: kinds 2 and 3 agree")

    def test_popular_name_kanji_are_in_the_main_dictionary(self):
        main = {r[0] for r in DictionaryData.get()["基本辞書"][8:]}
        missing = [k for k in "翔陽蓮結葵陸湊悠大和美咲愛花菜奈心優真一太郎子" if k not in main]
        self.assertEqual(missing, [])


class NamesFile:
    """NAMAE.DAT read once: (kanji counts in file order, [(reading, [(writing, sex)])])."""
    _cache = None

    @classmethod
    def get(cls):
        if cls._cache is None:
            records = read_quoted("NAMAE.DAT")
            head = records[0]
            assert head[0] == "NAMAE" and len(head) == 3, head
            k, r = head[1], head[2]
            assert len(records) == 1 + k + r, (len(records), k, r)
            kanji = [tuple(rec) for rec in records[1:1 + k]]
            readings = []
            for rec in records[1 + k:]:
                assert len(rec) % 2 == 1, rec
                readings.append((rec[0], list(zip(rec[1::2], rec[2::2]))))
            cls._cache = (kanji, readings)
        return cls._cache


class NamesFileTest(unittest.TestCase):
    def test_kanji_lines_list_every_delivered_kanji_once_in_byte_order(self):
        kanji, _ = NamesFile.get()
        delivered = {r[0] for name, recs in DictionaryData.get().items() for r in recs[8:]}
        chars = [k for k, _ in kanji]
        self.assertEqual(set(chars), delivered | {"々"})
        codes = [gen_data.sjis(c) for c in chars]
        self.assertEqual(codes, sorted(set(codes)), "ascending, each once")
        for ch, count in kanji:
            self.assertIsInstance(count, int)
            self.assertGreaterEqual(count, 0)

    def test_reading_lines(self):
        kanji, readings = NamesFile.get()
        count = dict(kanji)
        codes = [gen_data.sjis(r) for r, _ in readings]
        self.assertEqual(codes, sorted(set(codes)), "readings ascending, each once")
        self.assertGreater(len(readings), 10000)
        for reading, writings in readings:
            with self.subTest(reading=reading):
                self.assertTrue(reading and halfwidth_katakana_only(reading))
                self.assertTrue(writings)
                self.assertEqual(len({w for w, _ in writings}), len(writings))
                for w, sex in writings:
                    self.assertTrue(1 <= len(w) <= 3, w)
                    self.assertNotEqual(w[0], "々", w)
                    self.assertTrue(all(ch in count for ch in w), w)
                    self.assertIn(sex, (0, 1, 2))
                keys = [(-min(count[ch] for ch in w), gen_data.sjis(w)) for w, _ in writings]
                self.assertEqual(keys, sorted(keys), "most common writing first")

    def test_size(self):
        self.assertLess(len(read_bytes("NAMAE.DAT")), 4 * 1024 * 1024)

    def test_well_known_names(self):
        kanji, readings = NamesFile.get()
        by_reading = dict(readings)
        # ENAMDICT tags 大輔 ダイスケ g (either sex), 大翔 ヒロト m.
        for reading, writing, sex in [("ｼｮｳﾀ", "翔太", 1), ("ﾕｲ", "結衣", 2),
                                      ("ﾀﾛｳ", "太郎", 1), ("ｻｸﾗ", "桜", 2),
                                      ("ﾀﾞｲｽｹ", "大輔", 0), ("ﾋﾛﾄ", "大翔", 1),
                                      ("ﾅﾅﾐ", "七海", 2)]:
            with self.subTest(reading=reading):
                self.assertIn((writing, sex), by_reading.get(reading, []))
        count = dict(kanji)
        # Kanji of ordinary words that parents do not give, beside name kanji.
        for rare in "肉妄劣":
            self.assertLess(count[rare], 5, rare)
        for used in "衣成翔陽":
            self.assertGreater(count[used], 250, used)


class RankingTest(unittest.TestCase):
    """The dictionaries ranked by the use counts that NAMAE.DAT carries."""

    def test_within_a_stroke_count_the_most_used_kanji_come_first(self):
        kanji, _ = NamesFile.get()
        uses = dict(kanji)
        for name, records in DictionaryData.get().items():
            with self.subTest(dictionary=name):
                order = [(r[1], -uses[r[0]]) for r in records[8:]]
                self.assertEqual(order, sorted(order))

    def test_kanji_almost_never_in_names_do_not_keep_used_ones_out(self):
        kanji, _ = NamesFile.get()
        uses = dict(kanji)
        books = DictionaryData.get()
        main = books["基本辞書"][8:]
        rare_counts = {r[1] for r in main if uses[r[0]] < 5}
        waiting = [r[0] for name in books if name not in ("基本辞書", "自分辞書")
                   for r in books[name][8:] if uses[r[0]] >= 5 and r[1] in rare_counts]
        _, sections = report_sections()
        listed = [items for title, items in sections.items()
                  if title.startswith("Kanji used in names that wait")]
        self.assertEqual(len(listed), 1)
        self.assertEqual(sorted(waiting), sorted(i.split()[0] for i in listed[0]))
        self.assertLess(len(waiting), 20)
        self.assertLess(sum(1 for r in main if uses[r[0]] < 5), 400)


class ShiftJisTest(unittest.TestCase):
    """gen_data.sjis writes what the suite's encoder writes: CP932 as glibc iconv does,
    and the NEC ruled lines for the box-drawing characters."""

    KNOWN = [("郞", "fbb6"), ("纊", "fa5c"), ("ⅰ", "fa40"), ("≒", "81e0"), ("∵", "81e6"),
             ("¬", "81ca"), ("∟", "8798"), ("Ⅰ", "8754"), ("┃", "86a5"), ("─", "86b2"),
             ("┏", "86b1"), ("ｱ", "b1"), ("A", "41"), ("山", "8e52")]

    def test_known_codes(self):
        for ch, code in self.KNOWN:
            self.assertEqual(gen_data.sjis(ch).hex(), code, ch)
        for bad in ("\x80", "\uf8f0", "\u00a5", "\U00020b9f"):
            with self.assertRaises(UnicodeEncodeError):
                gen_data.sjis(bad)

    def test_ruled_lines_are_those_of_the_suite(self):
        with open(os.path.join(ROOT, "src", "console", "codec.cpp"), encoding="utf-8") as f:
            table = re.findall(r"0x(25[0-9A-F]{2}),\s+// 0x86", f.read())
        self.assertEqual(len(table), 76)
        self.assertEqual(gen_data.RULED_LINES, "".join(chr(int(c, 16)) for c in table))

    @unittest.skipIf(shutil.which("iconv") is None, "iconv not installed")
    def test_every_character_as_glibc_iconv_writes_it(self):
        chars = []
        for code in range(0x80, 0x10000):
            ch = chr(code)
            if 0xD800 <= code < 0xE000 or ch in gen_data.RULED_LINES or not gen_data.encodable(ch):
                continue
            chars.append(ch)
        out = subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"],
                             input="\n".join(chars).encode("utf-8") + b"\n",
                             capture_output=True, check=True).stdout.split(b"\n")[:-1]
        self.assertEqual(len(out), len(chars))
        differ = [(ch, got.hex()) for ch, got in zip(chars, out) if gen_data.sjis(ch) != got]
        self.assertEqual(differ, [])
        self.assertGreater(len(chars), 9000)


UNIHAN = gen_data.DEFAULT_UNIHAN
HAVE_UNIHAN = all(os.path.exists(os.path.join(UNIHAN, f)) for f in gen_data.UNIHAN_FILES)


@unittest.skipUnless(HAVE_UNIHAN, "Unihan (Debian package unicode-data) not installed")
class StrokeKindsAgainstUnihanTest(unittest.TestCase):
    """Every delivered kanji against the Japanese glyphs of Unihan (kRSAdobe_Japan1_6):
    kind 3 is kind 1 plus the strokes that the radical of one of the kanji's glyphs lacks
    as written, kind 2 the same for the old form and kind 4."""

    def test_every_kanji(self):
        entries = {}
        for name, records in DictionaryData.get().items():
            for r in records[8:]:
                entries.setdefault(r[0], r)
        old_forms = {}
        for ch, r in entries.items():
            note = r[11]
            if note[:1] in "})" and note[1:2] != "？":
                old_forms[ch] = note[1:2]
            elif "旧字体「" in note:
                old_forms[ch] = note[note.index("旧字体「") + 4]
            if (ch, old_forms.get(ch)) in gen_data.NOT_TRADITIONAL:
                del old_forms[ch]     # a legal variant, not the form the counts use
        uh = gen_data.load_unihan(UNIHAN, set(entries) | set(old_forms.values()))

        def extras(ch):
            glyphs = gen_data.parse_adobe(uh[ch].adobe) if ch in uh else []
            return {max(0, gen_data.radical_strokes(rad) - written)
                    for rad, written, _ in glyphs}

        checked = 0
        for ch, r in entries.items():
            k1, k2, k3, k4 = r[1:5]
            with self.subTest(kanji=ch):
                self.assertIn(k3 - k1, extras(ch) or {0})
                old = old_forms.get(ch)
                if old:
                    self.assertIn(k2 - k4, extras(old) or {0})
                    checked += 1
                elif k1 == k4:
                    self.assertEqual(k2, k3)
        self.assertGreater(checked, 250)


def report_sections():
    """REPORT.md: {section title without its count: list of items}, checking counts."""
    with open(os.path.join(DATA, "REPORT.md"), encoding="utf-8") as f:
        text = f.read()
    sections = {}
    for m in re.finditer(r"^### (.*) \((\d+)\)\n\n((?:- .*\n)*)", text, re.M):
        items = [line[2:] for line in m.group(3).splitlines()]
        assert len(items) == int(m.group(2)), m.group(1)
        sections[m.group(1)] = items
    return text, sections


class ReportTest(unittest.TestCase):
    def section(self, sections, start):
        found = [items for title, items in sections.items() if title.startswith(start)]
        self.assertEqual(len(found), 1, start)
        return found[0]

    def test_cross_source_conflicts_are_listed_with_the_count_used(self):
        _, sections = report_sections()
        counts = self.section(sections, "Kinds 1 and 4:")
        for item in ["郞 KANJIDIC2 14 10, kTotalStrokes 9, Japanese 10: 10",
                     "瀨 KANJIDIC2 20 19, kTotalStrokes 19, Japanese 19: 19",
                     "求 KANJIDIC2 7, kTotalStrokes 7, Japanese 6: 7"]:
            self.assertIn(item, counts)
        radicals = self.section(sections, "Radical:")
        self.assertTrue(any(i.startswith("亀 ") for i in radicals))
        self.assertEqual(len(radicals), len(set(radicals)), "each kanji listed once")
        hand = self.section(sections, "Traditional forms given by hand")
        for pair in ["研→硏", "郷→鄕", "届→屆"]:
            self.assertIn(pair, hand)


SAMPLE_GOOD = [1, 3, 5, 8, 11, 13, 15, 16, 21, 23, 24, 25, 29, 31, 32, 33, 35, 37, 39,
               41, 45, 47, 48, 52, 57, 63, 65, 67, 68, 81]
SAMPLE_FAIR = [6, 7, 17, 18, 27, 30, 38, 40, 51, 55, 61, 75]


def table_numbers(position):
    """Category -> numbers of table `position`, checking the record layout."""
    out = {}
    for sum_letter in "ABCD":
        for cls in "ABCD":
            cat = sum_letter + cls
            recs = read_category("%s%d.RND" % (cat, position))
            assert len(recs) == 40, cat
            assert all(reserved == 0 for _, reserved in recs), cat
            numbers = [n for n, _ in recs]
            filled = numbers.index(0) if 0 in numbers else len(numbers)
            assert all(n == 0 for n in numbers[filled:]), "number after a 0 in %s" % cat
            out[cat] = numbers[:filled]
    return out


class ConditionTablesTest(unittest.TestCase):
    def test_table_list(self):
        tables = condition_tables()
        self.assertEqual([n for n, _ in tables], list(range(1, len(tables) + 1)))
        self.assertEqual(tables[0], (1, "テスト用"))
        self.assertEqual(len(tables), 2)

    def test_sample_table(self):
        t = table_numbers(2)
        rest = [n for n in range(1, 81) if n not in SAMPLE_GOOD + SAMPLE_FAIR]
        for s in "ABCD":
            with self.subTest(sum=s):
                self.assertEqual(t[s + "A"], SAMPLE_GOOD)
                self.assertEqual(t[s + "B"], SAMPLE_FAIR)
                self.assertEqual(t[s + "C"], rest)
                self.assertEqual(t[s + "D"], [])

    def test_test_table_rates_every_number_once(self):
        t = table_numbers(1)
        for s in "ABCD":
            with self.subTest(sum=s):
                numbers = sorted(n for c in "ABCD" for n in t[s + c])
                self.assertEqual(numbers, list(range(1, 81)))
                self.assertTrue(t[s + "A"] and t[s + "B"], "the search needs good numbers")


class SettingsFilesTest(unittest.TestCase):
    def test_conditions_for_boy_and_girl(self):
        names = dictionary_names()
        tables = condition_tables()
        for f in ("JOUKEN1.DAT", "JOUKEN2.DAT"):
            with self.subTest(file=f):
                (rec,) = read_quoted(f)
                self.assertEqual(len(rec), 10)
                self.assertEqual(rec[:4], [80, 1, 1, 1])
                reduction, a, c, d, dic, kind, table_file, table_name, kind_name, count = rec
                self.assertEqual(dic, "基本辞書")
                self.assertIn(dic, names)
                self.assertEqual(kind, 1)
                header = DictionaryData.get()[dic]
                self.assertEqual(kind_name, header[4 + kind - 1][0])
                position = [n for _, n in tables].index(table_name) + 1
                self.assertEqual(table_file, "%d.RND" % (position % 10))
                self.assertNotEqual(table_name, "テスト用")
                self.assertEqual(count, len(names))

    def test_small_files(self):
        self.assertEqual(read_quoted("JOUKEN3.DAT"), [[10, 1]])
        self.assertEqual(read_quoted("DANJO.DAT"), [[1]])
        self.assertEqual(read_quoted("SIJI.DAT"), [[0]])
        self.assertEqual(read_quoted("LA.DAT"), [["", ""]])

    def test_family_strokes_match_the_main_dictionary(self):
        entries = {r[0]: r for r in DictionaryData.get()["基本辞書"][8:]}
        for i, ch in enumerate(["山", "田", None]):
            with self.subTest(file=i + 1):
                data = read_bytes("SEI%d.RND" % (i + 1))
                self.assertEqual(len(data), 8)
                values = list(struct.unpack("<4h", data))
                self.assertEqual(values, entries[ch][1:5] if ch else [0, 0, 0, 0])


class GeneratorHelpersTest(unittest.TestCase):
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
                self.assertEqual(gen_data.to_halfwidth_katakana(text), (half, substituted))
                self.assertTrue(halfwidth_katakana_only(half))
        for bad in ("漢", "a", "・"):
            with self.subTest(text=bad):
                with self.assertRaises(ValueError):
                    gen_data.to_halfwidth_katakana(bad)

    def test_stored_reading_follows_the_suites_rule(self):
        # The cases of the suite's own kana rule: names are looked up by these bytes.
        for typed, stored in [("はると", "ﾊﾙﾄ"), ("ハルト", "ﾊﾙﾄ"), ("ﾊﾙﾄ", "ﾊﾙﾄ"),
                              ("ゆうが", "ﾕｳｶﾞ"), ("ユーガ", "ﾕｰｶﾞ"), ("ぱぴぷ", "ﾊﾟﾋﾟﾌﾟ"),
                              ("ヴァ", "ｳﾞｧ"), ("ゔ", "ｳﾞ"), ("みっつ", "ﾐｯﾂ"), ("をん", "ｦﾝ"),
                              ("ﾊﾙﾄー", "ﾊﾙﾄｰ")]:
            self.assertEqual(gen_data.stored_reading(typed), stored, typed)
        for refused in ("", "陽翔", "haruto", "ゐ", "ヱ", "ヶ", "ヮ", "は　る", "、", "・"):
            self.assertIsNone(gen_data.stored_reading(refused), refused)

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
            self.assertEqual(gen_data.parse_enamdict_line(line), parsed, line)
        for tags, sex in [("m", 1), ("f", 2), ("g", 0), ("u", 0), ("mf", 0), ("mu", 1),
                          ("fu", 2), ("mg", 0)]:
            self.assertEqual(gen_data.name_sex(set(tags)), sex, tags)

    def test_names_kept_grouped_and_ordered(self):
        names = {
            ("陽翔", "はると"): {"u"}, ("晴斗", "はると"): {"m"}, ("遥斗", "ハルト"): {"m", "f"},
            ("陽翔", "はる"): {"f"}, ("陽々", "よよ"): {"g"},
            ("ゐ子", "ゐこ"): {"f"}, ("はる子", "はるこ"): {"f"}, ("陽陽陽陽", "よ"): {"g"},
            ("陽鬱", "よう"): {"g"}, ("陽a", "よう"): {"g"}, ("々陽", "よよう"): {"g"},
            ("陽太", "ようた"): {"s"},
        }
        kanji = set("陽翔晴斗遥太")
        by_reading, left = gen_data.names_by_reading(names, kanji)
        self.assertEqual(set(by_reading), {"ﾊﾙﾄ", "ﾊﾙ", "ﾖﾖ", "ﾖｳﾀ"})
        self.assertEqual(left, {gen_data.LEFT_READING: 1, gen_data.LEFT_KANA: 1,
                                gen_data.LEFT_LONG: 1, gen_data.LEFT_OUTSIDE: 1,
                                gen_data.LEFT_OTHER: 2})
        del by_reading["ﾖｳﾀ"]
        used = {"陽": 9, "翔": 5, "晴": 7, "斗": 5, "遥": 5, "太": 1, "々": 2}
        data = gen_data.names_file_bytes(by_reading, kanji, collections.Counter(used))
        records = parse_quoted(data)
        self.assertEqual(records[0], ["NAMAE", 7, 3])
        self.assertEqual(records[1:8], sorted([[k, n] for k, n in used.items()],
                                              key=lambda r: gen_data.sjis(r[0])))
        # 晴斗 (smallest count 5) and 遥斗 (5) before 陽翔 (5) by their bytes; ties of the
        # smallest count go by Shift_JIS bytes.
        lines = {r[0]: r[1:] for r in records[8:]}
        self.assertEqual(lines["ﾊﾙﾄ"], ["晴斗", 1, "遥斗", 0, "陽翔", 0])
        self.assertEqual(lines["ﾊﾙ"], ["陽翔", 2])
        self.assertEqual(lines["ﾖﾖ"], ["陽々", 0])
        self.assertEqual([gen_data.sjis(r[0]) for r in records[8:]],
                         sorted(gen_data.sjis(r[0]) for r in records[8:]))

    @staticmethod
    def kanji(lit, on=(), kun=(), nanori=(), grade=9):
        k = gen_data.Kanji()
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
        counts, stats = gen_data.name_reading_counts(names, kd, set(kd))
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
        b = gen_data.Builder({"大": k}, {}, gen_data.Report(), name_readings=uses)
        chosen, left = b.readings(k, collections.Counter())
        # The main on and kun readings (ダイ タイ オオ) keep their places; ト (nine names,
        # not in KANJIDIC2) takes one, モ (four) does not; マサ before the unused ones.
        self.assertEqual(chosen, ["ｵｵ", "ﾀﾞｲ", "ﾋﾛ", "ﾄ", "ﾏｻ", "ﾀｲ"])
        self.assertEqual(left, ["ﾄﾓ", "ﾀｶｼ", "ﾊｼﾞﾒ"])
        self.assertEqual(b.added_readings, [("大", "ﾄ", 9)])
        # A name's full-size spelling of a small kana counts for the reading it stands for.
        k = self.kanji("京", on=["キョウ", "ケイ"], kun=["みやこ"], nanori=["あつ"])
        b = gen_data.Builder({"京": k}, {}, gen_data.Report(),
                             name_readings={"京": {"キヨウ": 6, "アツ": 5, "ミヤ": 2}})
        chosen, _ = b.readings(k, collections.Counter())
        self.assertEqual(chosen, ["ｷｮｳ", "ｱﾂ", "ﾐﾔｺ", "ｹｲ"])

    def test_reading_stem(self):
        for reading, stem in [("おお.きい", "おお"), ("-おお.いに", "おお"), ("ひと-", "ひと"),
                              ("ショウ", "ショウ")]:
            self.assertEqual(gen_data.reading_stem(reading), stem)

    def test_full_radical_strokes(self):
        cases = {1: 1, 6: 1, 7: 2, 29: 2, 30: 3, 61: 4, 64: 4, 85: 4, 94: 4, 96: 5, 113: 5,
                 130: 6, 140: 6, 145: 6, 162: 7, 163: 7, 170: 8, 184: 9, 211: 15, 212: 16,
                 214: 17}
        for number, strokes in cases.items():
            self.assertEqual(gen_data.radical_strokes(number), strokes, number)
        for bad in (0, 215):
            with self.assertRaises(ValueError):
                gen_data.radical_strokes(bad)

    def test_radical_strokes_parsing(self):
        self.assertEqual(gen_data.parse_radical_strokes("85.8"), [(85, 8, False)])
        self.assertEqual(gen_data.parse_radical_strokes("211''.5 13.10"),
                         [(211, 5, True), (13, 10, False)])

    def test_quoted_line(self):
        self.assertEqual(gen_data.quoted_line(["山", 3, ""]), b'"\x8eR",3,""\r\n')
        for bad in ('a"b', "a,b"):
            with self.assertRaises(ValueError):
                gen_data.quoted_line([bad])

    @staticmethod
    def entry(i, strokes, uses, kanji=None):
        e = gen_data.Entry()
        e.kanji = kanji or chr(0x4E00 + i)
        e.strokes, e.uses, e.unclassified = strokes, uses, 0
        e.rank = (False, True, -uses, 0, 0, i)
        return e

    def test_split_keeps_135_per_stroke_and_kind(self):
        # 140 kanji of 5 strokes under kind 1; ten of them also share 9 under kind 3.
        entries = [self.entry(i, (5, 7 + i % 3, 9 if i < 10 else 10 + i % 10, 5), 1000 - i)
                   for i in range(140)]
        books = gen_data.split_dictionaries(entries)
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
        books = gen_data.split_dictionaries(entries)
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
        books = gen_data.split_dictionaries(entries2)
        self.assertNotIn("死", {e.kanji for e in books[0]})


if __name__ == "__main__":
    unittest.main()
