"""Builds every delivered file of the suite into data/.

Usage: python3 tools/gen_data.py [--kanjidic FILE] [--enamdict FILE] [--unihan DIR]
                                 [--out DIR]

The output is deterministic: the same sources give the same bytes.  Text files are
Shift_JIS (CP932) with CR LF line ends; file names are UTF-8.
"""

import argparse
import os
import sys
import unicodedata

from .entries import Builder
from .files import write_all
from .forms import TRADITIONAL_OVERRIDE
from .names import name_use_counts, names_by_reading, names_file_bytes
from .ranking import MAIN_DICTIONARY, MORE_DICTIONARIES, split_dictionaries
from .readings import name_reading_counts
from .report import Report, names_report, ranking_report, readings_report, report_text
from .sources import (DEFAULT_ENAMDICT, DEFAULT_KANJIDIC, DEFAULT_UNIHAN, UNIHAN_FILES,
                      load_enamdict, load_kanjidic, load_unihan)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kanjidic", default=DEFAULT_KANJIDIC)
    ap.add_argument("--enamdict", default=DEFAULT_ENAMDICT)
    ap.add_argument("--unihan", default=DEFAULT_UNIHAN)
    ap.add_argument("--out", default=os.path.join(ROOT, "data"))
    args = ap.parse_args(argv)
    sources = [args.kanjidic, args.enamdict] + [os.path.join(args.unihan, f)
                                                for f in UNIHAN_FILES]
    missing = [p for p in sources if not os.path.exists(p)]
    if missing:
        sys.stderr.write("gen_data: source missing: %s\n"
                         "Install the sources with: sh tools/fetch_sources.sh\n"
                         % ", ".join(missing))
        return 1
    report = Report()
    kanji = load_kanjidic(args.kanjidic)
    wanted = set(kanji)
    wanted |= {unicodedata.normalize("NFC", c) for c in kanji}
    wanted |= set(TRADITIONAL_OVERRIDE.values())
    uh = load_unihan(args.unihan, wanted)
    names, name_entries = load_enamdict(args.enamdict)
    used, unclassified = name_use_counts(names)
    name_readings, split_stats = name_reading_counts(
        names, kanji, {c for c, k in kanji.items() if k.grade})
    builder = Builder(kanji, uh, report, used, unclassified, name_readings)
    entries = builder.build()
    books = split_dictionaries(entries)
    delivered = {e.kanji for b in books for e in b}
    by_reading, left = names_by_reading(names, delivered)
    names_lines = (ranking_report(entries, books, [MAIN_DICTIONARY] + MORE_DICTIONARIES)
                   + readings_report(builder, books, split_stats)
                   + names_report(names, name_entries, by_reading, left))
    dictionary_names = [MAIN_DICTIONARY] + MORE_DICTIONARIES[:len(books) - 1]
    write_all(os.path.normpath(args.out), books, names_file_bytes(by_reading, delivered, used),
              report_text(dictionary_names, books, report, names_lines))
    total = sum(len(b) for b in books)
    print("gen_data: %d kanji in %d dictionaries (%s), %d readings of names" % (
        total, len(books), ", ".join(str(len(b)) for b in books), len(by_reading)))
    return 0
