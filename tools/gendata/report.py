"""REPORT.md: the limits measured, the figures of the names data, and every case where
the generator fell back or left a kanji out."""

import collections

from .forms import (DISTINCT_CHARACTERS, EXTRA_LEGAL_OLD, NOT_TRADITIONAL, PAIR_OLD_FORMS,
                    TRADITIONAL_OVERRIDE)
from .entries import (STATUS_BOTH_JINMEI, STATUS_JINMEI, STATUS_JOYO, STATUS_JOYO_OLD_JINMEI,
                      STATUS_NEW_ONLY)
from .kana import stored_reading
from .sources import GIVEN_TAGS
from .names import LEFT_CAUSES, NAMES_FILE
from .ranking import (HEADER_RECORDS, MAIN_DICTIONARY, MAX_PER_STROKE, OWN_DICTIONARY, RARE_USES,
                      UNSUITED, split_dictionaries)


class Report:
    """The cases where the generator fell back or left a kanji out, by section."""

    def __init__(self):
        self.sections = collections.OrderedDict()

    def add(self, section, text):
        self.sections.setdefault(section, []).append(text)

    def count(self, section):
        return len(self.sections.get(section, []))


def limits(book):
    counts = collections.Counter()
    for e in book:
        for kind, s in enumerate(e.strokes):
            counts[(kind, s)] += 1
    return [max([counts[(kind, s)] for s in range(1, 27)] or [0]) for kind in range(4)]


def names_report(names, entries_read, by_reading, left):
    """The lines of REPORT.md about the given names and the names file."""
    kept = {(w, r) for r, ws in by_reading.items() for w in ws}
    read_pairs = collections.Counter()
    kept_pairs = collections.Counter()
    for (writing, reading), tags in names.items():
        half = stored_reading(reading)
        for t in tags:
            read_pairs[t] += 1
            if half is not None and (writing, half) in kept:
                kept_pairs[t] += 1
    lines = ["## Given names (ENAMDICT)", "",
             "Names (a writing with its reading) tagged m, f, g or u; a name with several "
             "tags counts under each.", "",
             "| Tag | Names read | Kept in %s |" % NAMES_FILE, "|---|---|---|"]
    for t in GIVEN_TAGS:
        lines.append("| %s | %d | %d |" % (t, read_pairs[t], kept_pairs[t]))
    n_kept = sum(len(ws) for ws in by_reading.values())
    lines += ["| all | %d | %d |" % (len(names), n_kept), "",
              "%s holds %d readings and %d writings (%d ENAMDICT entries read)."
              % (NAMES_FILE, len(by_reading), n_kept, entries_read), "",
              "Names left out, by cause (a name counts under the first cause that applies):",
              ""]
    for cause in LEFT_CAUSES:
        lines.append("- %s: %d" % (cause, left[cause]))
    lines.append("")
    return lines


def ranking_report(entries, books, dictionary_names):
    """The lines of REPORT.md about the ranking by use in given names."""
    def rare(book):
        return sum(1 for e in book if e.uses < RARE_USES)
    # The ranking as it stood before the use in names: the team's lists, then the name
    # readings, grade and frequency of KANJIDIC2.
    before = split_dictionaries(entries, key=lambda e: (e.rank[0], e.rank[1]) + e.rank[4:])
    lines = ["## Ranking by use in given names", "",
             "| Dictionary | Kanji in fewer than %d given names | The same, ranked without "
             "the use in names |" % RARE_USES, "|---|---|---|"]
    for i, name in enumerate(dictionary_names[:max(len(books), len(before))]):
        lines.append("| %s | %d of %d | %d of %d |" % (
            name, rare(books[i]) if i < len(books) else 0, len(books[i]) if i < len(books) else 0,
            rare(before[i]) if i < len(before) else 0, len(before[i]) if i < len(before) else 0))
    main = books[0]
    waiting = []
    for later in books[1:]:
        for e in later:
            if e.uses >= RARE_USES and any(x.uses < RARE_USES and x.strokes[0] == e.strokes[0]
                                           for x in main):
                counts = collections.Counter((k, s) for x in main for k, s in enumerate(x.strokes))
                full = [k + 1 for k, s in enumerate(e.strokes) if counts[(k, s)] >= MAX_PER_STROKE]
                why = ("on the team's list of kanji parents avoid" if e.kanji in UNSUITED else
                       "kinds %s full of kanji used as much or more" % ", ".join(map(str, full)))
                waiting.append("%s %d strokes, in %d names: %s" % (e.kanji, e.strokes[0],
                                                                   e.uses, why))
    lines += ["", "### Kanji used in names that wait outside %s while kanji in fewer than %d "
              "names of the same stroke count stand in it (%d)" % (MAIN_DICTIONARY, RARE_USES,
                                                                   len(waiting)), ""]
    lines += ["- " + w for w in waiting]
    lines.append("")
    return lines


def readings_report(builder, books, split_stats):
    """The lines of REPORT.md about the readings counted in given names."""
    delivered = {e.kanji for b in books for e in b}
    added = [a for a in builder.chooser.added_readings if a[0] in delivered]
    lines = ["## Readings in order of use in given names", "",
             "Given names (tags m, f, g, u) of one to three kanji, by how their readings were "
             "given to their kanji:", ""]
    for how in ("one kanji", "split by KANJIDIC2 readings",
                "split with one reading found in names",
                "not split (no split or more than one)"):
        lines.append("- %s: %d" % (how, split_stats[how]))
    lines += ["", "### Readings found only in names that took a place among the six (%d)"
              % len(added), ""]
    lines += ["- %s %s (%d names)" % a for a in added]
    lines.append("")
    return lines


def report_text(names, books, report, names_lines):
    lines = ["# Data generation report", "",
             "Written by tools/gen_data.py from KANJIDIC2, ENAMDICT and Unihan; regenerate with "
             "`make data`.", "",
             "## Dictionaries", "",
             "| Dictionary | Kanji | Records | Most kanji of one stroke count (kinds 1, 2, 3, 4) |",
             "|---|---|---|---|"]
    for name, book in zip(names, books):
        lines.append("| %s | %d | %d | %s |" % (name, len(book), len(book) + HEADER_RECORDS,
                                                ", ".join(map(str, limits(book)))))
    lines.append("| %s | copy of %s | | |" % (OWN_DICTIONARY, names[0]))
    statuses = collections.Counter(e.status for b in books for e in b)
    lines += ["", "Status marks: " + ", ".join(
        "%s %d" % (m, statuses[m]) for m in (STATUS_JOYO, STATUS_JINMEI, STATUS_JOYO_OLD_JINMEI,
                                              STATUS_NEW_ONLY, STATUS_BOTH_JINMEI)), ""]
    lines += names_lines
    lines += ["## Corrections made by the team to the variant data", ""]
    corrections = [
        ("Variants that are not the traditional form",
         ["%s→%s" % p for p in sorted(NOT_TRADITIONAL)]),
        ("Traditional forms given by hand (the 常用漢字表 forms that KANJIDIC2 does not "
         "link, and a few by the team)",
         ["%s→%s" % p for p in sorted(TRADITIONAL_OVERRIDE.items())]),
        ("Linked 人名用漢字 kept apart",
         ["".join(sorted(p)) for p in sorted(DISTINCT_CHARACTERS, key=sorted)]),
        ("Old forms of equal-stroke 人名用漢字 pairs given by hand", sorted(PAIR_OLD_FORMS)),
        ("Legal old forms added", ["%s→%s" % p for p in sorted(EXTRA_LEGAL_OLD.items())]),
    ]
    for title, items in corrections:
        lines += ["### %s (%d)" % (title, len(items)), ""]
        lines += ["- " + it for it in items]
        lines.append("")
    lines += ["## Fallbacks and left-out kanji", ""]
    if not report.sections:
        lines.append("None.")
    for section, items in report.sections.items():
        lines += ["### %s (%d)" % (section, len(items)), ""]
        lines += ["- " + it for it in items]
        lines.append("")
    return "\n".join(lines) + "\n"
