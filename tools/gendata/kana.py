"""Kana as the suite stores readings: half-width katakana, and the conversions to it."""

import unicodedata

_FULL_TO_HALF = {}
for _cp in range(0xFF66, 0xFFA0):
    _half = chr(_cp)
    _full = unicodedata.normalize("NFKC", _half)
    _FULL_TO_HALF.setdefault(_full, _half)
_FULL_TO_HALF["\u3099"] = "\uff9e"   # combining voiced mark
_FULL_TO_HALF["\u309a"] = "\uff9f"   # combining semi-voiced mark
# Katakana without a half-width form, and their nearest half-width spelling.
_NO_HALF_FORM = {"ヰ": "ｲ", "ヱ": "ｴ", "ヮ": "ﾜ", "ヵ": "ｶ", "ヶ": "ｹ"}


def to_halfwidth_katakana(text):
    """Hiragana or katakana -> half-width katakana.

    Returns (converted text, list of the characters that had no half-width form and
    were written by their nearest form).  Raises ValueError for any other character.
    """
    substituted = []
    out = []
    for ch in text:
        code = ord(ch)
        if 0x3041 <= code <= 0x3096:          # hiragana -> katakana
            ch = chr(code + 0x60)
        if ch in _NO_HALF_FORM:
            substituted.append(ch)
            out.append(_NO_HALF_FORM[ch])
            continue
        for part in unicodedata.normalize("NFD", ch):
            if part not in _FULL_TO_HALF:
                raise ValueError("no half-width katakana for %r in %r" % (part, text))
            out.append(_FULL_TO_HALF[part])
    return "".join(out), substituted


def stored_reading(text):
    """A reading in the stored half-width katakana, by the suite's one rule: hiragana and
    katakana of either width, ー as ｰ, voiced kana as the base kana and ﾞ or ﾟ.  None
    when the text is empty or holds anything else (ゐ ゑ ヰ ヱ ヮ ヵ ヶ, kanji, marks)."""
    if not text:
        return None
    out = []
    for ch in text:
        code = ord(ch)
        if 0x3041 <= code <= 0x3093:          # hiragana -> katakana
            code += 0x60
        if code == 0x3094:                    # ゔ
            code = 0x30F4
        if 0xFF66 <= code <= 0xFF9F:
            out.append(chr(code))
        elif code == 0x30FC:
            out.append("ｰ")
        elif code == 0x30F4:
            out.append("ｳﾞ")
        elif 0x30A1 <= code <= 0x30F3 and chr(code) not in _NO_HALF_FORM:
            out.extend(_FULL_TO_HALF[p] for p in unicodedata.normalize("NFD", chr(code)))
        else:
            return None
    return "".join(out)


_SMALL_HALF = dict(zip("ｧｨｩｪｫｬｭｮｯ", "ｱｲｳｴｵﾔﾕﾖﾂ"))


def full_size(reading):
    """A half-width reading with its small kana written full-size (ｷｮｳ -> ｷﾖｳ)."""
    return "".join(_SMALL_HALF.get(ch, ch) for ch in reading)


def reading_stem(reading):
    """A KANJIDIC2 reading without okurigana (after '.') and affix markers ('-')."""
    return reading.split(".")[0].replace("-", "")


def is_kana(ch):
    code = ord(ch)
    return 0x3041 <= code <= 0x30FF or 0xFF66 <= code <= 0xFF9F


def to_katakana(text):
    """Hiragana -> full-width katakana; None when text holds anything but kana."""
    out = []
    for ch in text:
        code = ord(ch)
        if 0x3041 <= code <= 0x3096:
            ch = chr(code + 0x60)
        if not (0x30A1 <= ord(ch) <= 0x30FA or ch == "ー"):
            return None
        out.append(ch)
    return "".join(out)
