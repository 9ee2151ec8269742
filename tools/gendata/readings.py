"""Readings of kanji: those given names use, counted by splitting each name's reading
over its kanji, and the six readings and the note of a dictionary record."""

import collections
import itertools

from .kana import full_size, reading_stem, stored_reading, to_halfwidth_katakana, to_katakana
from .names import NAME_MAX_CHARS
from .shiftjis import sjis

NOTE_MAX_BYTES = 60
NEW_READING_MIN_NAMES = 5    # a reading KANJIDIC2 lacks needs this many names
NEW_READING_MAX_KANA = 4
_VOICED = {}
for _base in "カキクケコサシスセソタチツテトハヒフヘホ":
    _VOICED[_base] = [chr(ord(_base) + 1)]
    if _base in "ハヒフヘホ":
        _VOICED[_base].append(chr(ord(_base) + 2))
_NOT_FIRST = set("ッャュョァィゥェォンー")


def reading_forms(reading):
    """The forms a reading takes inside a name: itself, voiced at its start (ハル -> バル),
    and with its last ツ ク キ チ as a small ッ (イチ -> イッ)."""
    forms = {reading}
    if len(reading) >= 2 and reading[-1] in "ツクキチ":
        forms.add(reading[:-1] + "ッ")
    for form in list(forms):
        for voiced in _VOICED.get(form[0], []):
            forms.add(voiced + form[1:])
    return forms


def known_readings(k):
    """Form inside a name -> the KANJIDIC2 reading (full-width katakana) of kanji k."""
    out = {}
    readings = [to_katakana(reading_stem(r)) for r in k.on + k.kun + k.nanori]
    readings = [r for r in readings if r]
    for r in readings:            # the readings themselves before the forms they take
        out.setdefault(r, r)
    for r in readings:
        for form in reading_forms(r):
            out.setdefault(form, r)
    return out


def name_reading_counts(names, kanjidic, kanji):
    """How often each reading of a kanji is used in given names: {kanji: Counter of
    full-width katakana readings}, and the counts of names by how they were split.

    A one-kanji name gives its whole reading to the kanji.  A longer name is split into
    one part per kanji: when exactly one split gives every kanji a reading of KANJIDIC2
    (in the forms reading_forms allows), each kanji counts its reading; when none does
    and exactly one split leaves a single part of at most four kana unmatched, that
    part counts as a reading of its kanji found in names."""
    known = {ch: known_readings(kanjidic[ch]) for ch in kanji if ch in kanjidic}
    counts = collections.defaultdict(collections.Counter)
    stats = collections.Counter()
    for (writing, reading), tags in sorted(names.items()):
        if not 1 <= len(writing) <= NAME_MAX_CHARS or any(ch not in known for ch in writing):
            continue
        kana = to_katakana(reading)
        if not kana or kana[0] in _NOT_FIRST:
            continue
        if len(writing) == 1:
            counts[writing][kana] += 1
            stats["one kanji"] += 1
            continue
        full, partial = [], []
        for cuts in itertools.combinations(range(1, len(kana)), len(writing) - 1):
            bounds = (0,) + cuts + (len(kana),)
            parts = [kana[a:b] for a, b in zip(bounds, bounds[1:])]
            if any(p[0] in _NOT_FIRST for p in parts):
                continue
            bases = [known[ch].get(p) for ch, p in zip(writing, parts)]
            unmatched = [i for i, b in enumerate(bases) if b is None]
            if not unmatched:
                full.append(bases)
            elif len(unmatched) == 1 and len(parts[unmatched[0]]) <= NEW_READING_MAX_KANA:
                bases[unmatched[0]] = parts[unmatched[0]]
                partial.append(bases)
        if len(full) == 1:
            chosen, how = full[0], "split by KANJIDIC2 readings"
        elif not full and len(partial) == 1:
            chosen, how = partial[0], "split with one reading found in names"
        else:
            stats["not split (no split or more than one)"] += 1
            continue
        stats[how] += 1
        for ch, r in zip(writing, chosen):
            counts[ch][r] += 1
    return counts, stats


class ReadingChooser:
    """The six readings of a kanji's record and the name readings of its note."""

    def __init__(self, report, name_readings=None):
        self.report = report
        self.name_readings = name_readings or {}
        self.added_readings = []    # (kanji, reading, names) taken from names alone

    def readings(self, k, nanori_popularity):
        """Up to six readings and the name readings that did not fit.

        The readings most used in given names come first; readings used equally (or
        not at all) keep the order of KANJIDIC2's main on and kun readings (on 1, kun 1,
        on 2, kun 2), then its name readings (those shared by the most kanji first), then
        the other on and kun readings.  The main on and kun readings always keep a place.
        A reading found only in names takes a place when at least NEW_READING_MIN_NAMES
        names use it."""
        def convert(text):
            half, subst = to_halfwidth_katakana(text)
            for s in subst:
                self.report.add("Katakana without a half-width form (nearest form used)",
                                "%s %s -> %s" % (k.lit, text, half))
            return half

        ons = [convert(reading_stem(r)) for r in k.on]
        kuns = [convert(reading_stem(r)) for r in k.kun]
        names = [convert(reading_stem(r)) for r in k.nanori]
        order = sorted(range(len(names)), key=lambda i: (-nanori_popularity[k.nanori[i]], i))
        names = [names[i] for i in order]
        common = [r for pair in itertools.zip_longest(ons[:2], kuns[:2], fillvalue="")
                  for r in pair]
        candidates = []
        for r in common + names + ons[2:] + kuns[2:]:
            if r and r not in candidates:
                candidates.append(r)
        used = collections.Counter()
        for r, n in self.name_readings.get(k.lit, {}).items():
            half = stored_reading(r)
            if half:
                used[half] += n
        # Names sometimes spell a small ャ ュ ョ ッ as a full-size kana (ﾘﾖｳ for ﾘｮｳ): such
        # a spelling counts for the reading it stands for.
        by_size = {}
        for r in candidates + sorted(used, key=lambda r: (-used[r], sjis(r))):
            by_size.setdefault(full_size(r), r)
        for r in list(used):
            same = by_size[full_size(r)]
            if same != r:
                used[same] += used.pop(r)
        found = [r for r, n in sorted(used.items(), key=lambda x: (-x[1], sjis(x[0])))
                 if n >= NEW_READING_MIN_NAMES and r not in candidates]
        ranked = sorted(candidates + found,
                        key=lambda r: (-used[r], (candidates + found).index(r)))
        # The main on and kun readings keep their places; the most used readings of the
        # rest fill the others.
        kept = {r for r in common if r}
        room = 6 - len(kept)
        chosen = [r for r in ranked if r in kept or (r not in kept and (room := room - 1) >= 0)]
        chosen = chosen[:6]
        left = [r for r in ranked if r not in chosen]
        for r in chosen:
            if r in found:
                self.added_readings.append((k.lit, r, used[r]))
        left_names = [r for r in left if r in names or r in found]
        return chosen, left_names


def note_text(parts, left_names):
    """The note: its parts, then as many of the name readings left out as fit."""
    note = "　".join(parts)
    if left_names:
        prefix = ("　" if note else "") + "他の名のり："
        taken = []
        for r in left_names:
            trial = note + prefix + " ".join(taken + [r])
            if len(sjis(trial)) > NOTE_MAX_BYTES:
                break
            taken.append(r)
        if taken:
            note = note + prefix + " ".join(taken)
    if len(sjis(note)) > NOTE_MAX_BYTES:
        raise ValueError("note too long: %r" % note)
    return note
