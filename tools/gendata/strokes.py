"""Stroke counts: the radicals, and each kanji counted as printed in Japan."""

import unicodedata

from .sources import parse_adobe


def radical_strokes(number):
    """Strokes of the full form of Kangxi radical 1..214 (氵 counts as 水 4)."""
    # The 214 radicals are ordered by their own stroke count: first radical of
    # each stroke group.
    firsts = [1, 7, 30, 61, 95, 118, 147, 167, 176, 187, 195, 201, 205, 209, 211, 212, 214]
    if not 1 <= number <= 214:
        raise ValueError("radical number out of range: %r" % (number,))
    strokes = 0
    for i, first in enumerate(firsts):
        if number >= first:
            strokes = i + 1
    return strokes


def radical_name(number):
    """The character of Kangxi radical 1..214 (85 -> 水)."""
    return unicodedata.normalize("NFKC", chr(0x2F00 + number - 1))


def parse_radical_strokes(value):
    """kRSUnicode text -> list of (radical, residual strokes, simplified mark)."""
    out = []
    for part in value.split():
        rad, _, residual = part.partition(".")
        simplified = "'" in rad
        out.append((int(rad.strip("'")), int(residual), simplified))
    return out


SECTION_COUNT = ("Kinds 1 and 4: KANJIDIC2 and the Japanese (Adobe-Japan1) glyph count a kanji "
                 "or an old form differently (the count used after the colon)")
SECTION_RADICAL = ("Radical: kRSUnicode or kRSKangXi names another radical than the Japanese "
                   "(Adobe-Japan1) glyph, the Japanese radical is used")
SECTION_NO_GLYPH = "No Japanese (Adobe-Japan1) glyph: the KANJIDIC2 count is used"
SECTION_SCHOOLS = ("Kanji without an old form of their own whose count in the traditional "
                   "dictionaries (Kangxi: kRSKangXi, the radical in full) differs from kind 2; "
                   "the delivered counts are kept")


class StrokeCounter:
    """Kinds 1 and 4 count a character as printed in Japan: the Adobe-Japan1 glyph of the
    character (Unihan kRSAdobe_Japan1_6: radical, strokes of the radical as written,
    residual strokes), cross-checked with KANJIDIC2 and Unihan kTotalStrokes.  Kinds 3
    and 2 add to kinds 1 and 4 the strokes the radical lacks as written against its
    full character (氵 3 against 水 4: one more; 艹 3 against 艸 6: three more)."""

    def __init__(self, kanji, unihan, report):
        self.kd = kanji
        self.uh = unihan
        self.report = report
        self._printed = {}       # character -> (printed count, radical extra) or None

    def japanese_glyph(self, ch):
        """(radical, strokes of the radical as written, residual) of the Japanese glyph,
        or None.  Of several readings of the glyph the one whose radical KANJIDIC2, then
        kRSUnicode, then kRSKangXi names."""
        u = self.uh.get(ch)
        glyphs = parse_adobe(u.adobe) if u else []
        if not glyphs:
            return None
        wanted = []
        k = self.kd.get(ch)
        if k is not None and k.radical is not None:
            wanted.append(k.radical)
        wanted += [r for r, _, _ in parse_radical_strokes(u.rs_unicode)] if u.rs_unicode else []
        wanted += [r for r, _, _ in parse_radical_strokes(u.rs_kangxi)] if u.rs_kangxi else []
        for radical in wanted:
            for g in glyphs:
                if g[0] == radical:
                    return g
        return glyphs[0]

    def radical_check(self, ch, glyph):
        """Lists a character whose radical differs between the sources."""
        u = self.uh.get(ch)
        uni = [r for r, _, _ in parse_radical_strokes(u.rs_unicode)] if u.rs_unicode else []
        kangxi = [r for r, _, _ in parse_radical_strokes(u.rs_kangxi)] if u.rs_kangxi else []
        if glyph[0] not in uni[:1] or (kangxi and glyph[0] not in kangxi[:1]):
            self.report.add(SECTION_RADICAL,
                            "%s kRSUnicode %s, kRSKangXi %s, Japanese %d (%s)"
                            % (ch, u.rs_unicode or "-", u.rs_kangxi or "-", glyph[0],
                               radical_name(glyph[0])))

    def printed_count(self, ch):
        """Strokes of the character as printed and the strokes its radical lacks as
        written, or None when no source counts it.

        The count is the one at least two of KANJIDIC2 (first count), Unihan
        kTotalStrokes (first value) and the Japanese glyph agree on; where all three
        differ, the Japanese count when KANJIDIC2 gives it as a further count, else the
        KANJIDIC2 count.  Where KANJIDIC2 and the Japanese glyph differ, the case is
        listed."""
        if ch in self._printed:
            return self._printed[ch]
        glyph = self.japanese_glyph(ch)
        k = self.kd.get(ch)
        u = self.uh.get(ch)
        kd_count = k.strokes[0] if k is not None else None
        total = int(u.total.split()[0]) if u and u.total else None
        if glyph is None:
            count = kd_count if kd_count is not None else total
            result = None if count is None else (count, self.radical_extra_by_shape(ch))
            if result is not None:
                self.report.add(SECTION_NO_GLYPH, "%s %d" % (ch, count))
            self._printed[ch] = result
            return result
        self.radical_check(ch, glyph)
        japanese = glyph[1] + glyph[2]
        if kd_count is None:
            count = japanese
        elif kd_count == japanese:
            count = japanese
        elif total == japanese:
            count = japanese
        elif total == kd_count:
            count = kd_count
        elif japanese in k.strokes:
            count = japanese
        else:
            count = kd_count
        if kd_count != japanese and (kd_count is not None or total != japanese):
            self.report.add(SECTION_COUNT, "%s KANJIDIC2 %s, kTotalStrokes %s, Japanese %d: %d"
                            % (ch, " ".join(map(str, k.strokes)) if k else "-",
                               u.total or "-", japanese, count))
        result = (count, max(0, radical_strokes(glyph[0]) - glyph[1]))
        self._printed[ch] = result
        return result

    def radical_extra_by_shape(self, ch):
        """Without a Japanese glyph: the extra strokes of the kRSUnicode radical of the
        unified twin or of the character, none when unknown."""
        nfc = unicodedata.normalize("NFC", ch)
        if nfc != ch:
            glyph = self.japanese_glyph(nfc)
            if glyph is not None:
                return max(0, radical_strokes(glyph[0]) - glyph[1])
        return 0


def kangxi_count(rs_kangxi):
    """The count of the traditional dictionaries (Kangxi): the full strokes of the radical
    kRSKangXi names plus its residual strokes; None without a value."""
    parsed = parse_radical_strokes(rs_kangxi) if rs_kangxi else []
    if not parsed:
        return None
    radical, residual, _ = parsed[0]
    return radical_strokes(radical) + residual


def school_differences(entries, unihan):
    """Kanji without an old form of their own (kinds 1 and 4 alike) whose count in the
    traditional dictionaries (kangxi_count) differs from kind 2, the count with the radical
    in full: [(kanji, kind 1, kind 2, traditional count)] by kind 1, then code point."""
    out = []
    for e in entries:
        k1, k2, _, k4 = e.strokes
        u = unihan.get(e.kanji)
        if k1 != k4 or e.old_form or e.traditional or u is None:
            continue
        count = kangxi_count(u.rs_kangxi)
        if count is not None and count != k2:
            out.append((e.kanji, k1, k2, count))
    return sorted(out, key=lambda x: (x[1], ord(x[0])))
