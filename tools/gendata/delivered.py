"""An independent reader of the delivered files for the tests: the quoted form, the
dictionaries, the names file and the sections of REPORT.md."""

import os
import re
import struct

from gendata.shiftjis import sjis

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
STATUS_MARKS = (">", "\uff63", "}", "]", ")")


def read_bytes(name):
    with open(os.path.join(DATA, name), "rb") as f:
        return f.read()


def parse_quoted(data, name="?"):
    """Independent reader of the quoted form: a list of records, each a list of items
    (str for quoted texts, int for numbers).  Fails on anything else."""
    text = data.decode("cp932")
    if sjis(text) != data:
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


class KanjiLine:
    __slots__ = ("kanji", "use", "boys", "girls", "legal", "avoided", "readings")


class NamesFile:
    """NAMAE.DAT (layout 2) read once: (kanji lines in file order as KanjiLine, reading
    lines [(reading, [(writing, sex, today)])]).  Fails on anything else."""
    _cache = None

    @classmethod
    def get(cls):
        if cls._cache is None:
            cls._cache = parse_names_file(read_quoted("NAMAE.DAT"))
        return cls._cache


def parse_names_file(records):
    head = records[0]
    assert head[0] == "NAMAE" and len(head) == 4 and head[1] == 2, head
    k, r = head[2], head[3]
    assert len(records) == 1 + k + r, (len(records), k, r)
    kanji = []
    for rec in records[1:1 + k]:
        assert len(rec) >= 6 and (len(rec) - 6) % 3 == 0, rec
        line = KanjiLine()
        line.kanji, line.use, line.boys, line.girls, line.legal, line.avoided = rec[:6]
        assert all(isinstance(x, int) for x in rec[1:6]), rec
        line.readings = [tuple(rec[i:i + 3]) for i in range(6, len(rec), 3)]
        kanji.append(line)
    readings = []
    for rec in records[1 + k:]:
        assert len(rec) % 3 == 1, rec
        readings.append((rec[0], [tuple(rec[i:i + 3]) for i in range(1, len(rec), 3)]))
    return kanji, readings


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
