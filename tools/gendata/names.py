"""Given names: which names the names file keeps, their sex, and the file itself."""

import collections
import unicodedata

from .kana import is_kana, stored_reading
from .shiftjis import quoted_line, sjis

REPEAT_MARK = "々"
NAMES_FILE = "NAMAE.DAT"
NAME_MAX_CHARS = 3
SEX_EITHER, SEX_BOY, SEX_GIRL = 0, 1, 2


def name_use_counts(names):
    """Kanji -> number of given names (tagged m, f or g) whose writing holds it, and the
    same count over the names tagged u only (person names not yet classified)."""
    used, unclassified = collections.Counter(), collections.Counter()
    for (writing, _), tags in names.items():
        target = used if tags.intersection("mfg") else unclassified
        for ch in set(writing):
            target[ch] += 1
    return used, unclassified


def name_sex(tags):
    """1 boy (m), 2 girl (f), 0 either (g, u only, or both m and f)."""
    if "g" in tags or ("m" in tags) == ("f" in tags):
        return SEX_EITHER
    return SEX_BOY if "m" in tags else SEX_GIRL


def is_ideograph(ch):
    return unicodedata.name(ch, "").startswith("CJK ")


LEFT_READING = "the reading holds a kana without a half-width form (ゐ ゑ ヶ …) or a mark"
LEFT_LONG = "the writing has more than 3 characters"
LEFT_KANA = "the writing holds kana"
LEFT_OUTSIDE = "the writing holds a kanji outside the delivered dictionaries"
LEFT_OTHER = "the writing holds a character that is neither kana nor kanji, or starts with 々"
LEFT_CAUSES = (LEFT_READING, LEFT_KANA, LEFT_LONG, LEFT_OUTSIDE, LEFT_OTHER)


def names_by_reading(names, kanji):
    """The kept names grouped by stored reading: {reading: {writing: tags}}, and the
    left-out names counted by cause.  kanji is the set of delivered kanji."""
    out = {}
    left = collections.Counter()
    for (writing, reading), tags in names.items():
        half = stored_reading(reading)
        if half is None:
            cause = LEFT_READING
        elif any(is_kana(ch) for ch in writing):
            cause = LEFT_KANA
        elif len(writing) > NAME_MAX_CHARS:
            cause = LEFT_LONG
        elif writing[0] == REPEAT_MARK:
            cause = LEFT_OTHER
        elif all(ch in kanji or ch == REPEAT_MARK for ch in writing):
            cause = None
        elif all(is_ideograph(ch) or ch in kanji or ch == REPEAT_MARK for ch in writing):
            cause = LEFT_OUTSIDE
        else:
            cause = LEFT_OTHER
        if cause:
            left[cause] += 1
            continue
        out.setdefault(half, {}).setdefault(writing, set()).update(tags)
    return out, left


def names_file_bytes(by_reading, kanji, used):
    """NAMAE.DAT: the header line, the kanji lines, then one line per reading."""
    listed = sorted(set(kanji) | {REPEAT_MARK}, key=sjis)
    readings = sorted(by_reading, key=sjis)
    out = bytearray(quoted_line(["NAMAE", len(listed), len(readings)]))
    for ch in listed:
        out += quoted_line([ch, used[ch]])
    for reading in readings:
        writings = by_reading[reading]
        order = sorted(writings, key=lambda w: (-min(used[ch] for ch in w), sjis(w)))
        items = [reading]
        for w in order:
            items += [w, name_sex(writings[w])]
        out += quoted_line(items)
    return bytes(out)
