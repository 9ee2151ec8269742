"""The records of the dictionaries: strokes, status mark, old form, readings, note."""

import collections

from .forms import EVERYDAY_NOTE, OldForms
from .ranking import AVOIDED, MAX_STROKES, rank
from .readings import ReadingChooser, note_text
from .shiftjis import encodable, representable
from .strokes import StrokeCounter

STATUS_JOYO = ">"
STATUS_JINMEI = "\uff63"          # half-width closing corner bracket, byte 0xA3
STATUS_JOYO_OLD_JINMEI = "}"
STATUS_NEW_ONLY = "]"
STATUS_BOTH_JINMEI = ")"
NO_OLD_FORM = "？"


class Entry:
    """One kanji record of a dictionary."""

    __slots__ = ("kanji", "strokes", "readings", "note", "rank", "uses", "boys", "girls",
                 "unclassified", "status", "old_form", "traditional", "avoided")

    def items(self):
        return [self.kanji] + list(self.strokes) + list(self.readings) + [self.note]


class Builder:
    """Makes the record of every 常用漢字 and 人名用漢字 the files can carry."""

    def __init__(self, kanji, unihan, report, uses=None, unclassified=None,
                 name_readings=None, boys=None, girls=None, everyday=None):
        self.kd = kanji
        self.everyday = everyday or {}    # everyday form -> form of the 常用漢字表
        self.report = report
        self.uses = uses if uses is not None else collections.Counter()
        self.unclassified = unclassified if unclassified is not None else collections.Counter()
        self.boys = boys if boys is not None else self.uses
        self.girls = girls if girls is not None else self.uses
        self.forms = OldForms(kanji, report)
        self.counter = StrokeCounter(kanji, unihan, report)
        self.chooser = ReadingChooser(report, name_readings)
        self.graded = self.forms.graded

    def build(self):
        entries = []
        targets = []
        for ch, k in sorted(self.graded.items(), key=lambda x: ord(x[0])):
            if not encodable(ch):
                self.report.add("Left out: Shift_JIS (CP932) cannot encode the kanji",
                                "%s U+%04X grade %d" % (ch, ord(ch), k.grade))
                continue
            if not representable(ch):
                self.report.add("Left out: a compatibility ideograph (same look as its "
                                "unified form)", "%s U+%04X grade %d" % (ch, ord(ch), k.grade))
                continue
            targets.append(k)
        popularity = collections.Counter(n for k in targets for n in set(k.nanori))
        for k in targets:
            e = self.entry(k, popularity)
            if e is not None:
                entries.append(e)
        return entries

    def entry(self, k, popularity):
        ch = k.lit
        trad = self.forms.traditional_form(ch)
        k1, extra = self.counter.printed_count(ch)
        k3 = k1 + extra
        if trad:
            counted = self.counter.printed_count(trad)
            if counted is None:
                counted = (k1, extra)
                self.report.add("No count of the traditional form: kinds 4 and 2 are kinds "
                                "1 and 3", "%s (%s)" % (ch, trad))
            k4, extra_old = counted
            k2 = k4 + extra_old
        else:
            k4, k2 = k1, k3
        strokes = (k1, k2, k3, k4)
        if not all(1 <= s <= MAX_STROKES for s in strokes):
            self.report.add("Left out: a stroke count outside 1..26",
                            "%s %s" % (ch, " ".join(map(str, strokes))))
            return None

        # Status mark and old form.
        parts = []
        if ch in self.everyday:
            parts.append(EVERYDAY_NOTE)
            self.report.add("Everyday forms delivered for 常用漢字 of the table that "
                            "Shift_JIS cannot hold", "%s for U+%04X" % (ch, ord(self.everyday[ch])))
        old = None
        legal = self.forms.legal_old.get(ch, [])
        if k.grade <= 8:
            status = STATUS_JOYO_OLD_JINMEI if legal else STATUS_JOYO
        elif k.grade == 10 or ch in self.forms.old_member:
            status = STATUS_JINMEI
            new = self.forms.old_member.get(ch)
            if new and representable(new):
                parts.append("「%s」の旧字体" % new)
        elif legal:
            status = STATUS_BOTH_JINMEI
        elif trad:
            status = STATUS_NEW_ONLY
        else:
            status = STATUS_JINMEI
        if status in (STATUS_JOYO_OLD_JINMEI, STATUS_BOTH_JINMEI):
            old = legal[0]
            if not representable(old):
                self.report.add("Old form that the files cannot carry (recorded as ？)",
                                "%s U+%04X (old form U+%04X)" % (ch, ord(ch), ord(old)))
                old = NO_OLD_FORM
                parts.append("旧字体は表示できない字")
            others = [o for o in legal[1:] if representable(o)]
            if others:
                parts.append("異体字「%s」" % "".join(others))
        if trad and representable(trad) and trad != old and status in (STATUS_JOYO, STATUS_NEW_ONLY):
            parts.append("旧字体「%s」" % trad)

        readings, left_names = self.chooser.readings(k, popularity)
        if not readings and ch in self.forms.old_member:
            new = self.forms.old_member[ch]
            readings, left_names = self.chooser.readings(self.kd[new], popularity)
            self.report.add("No reading: the readings of the new form are used",
                            "%s (%s)" % (ch, new))
        if not readings:
            self.report.add("Left out: no reading", ch)
            return None
        e = Entry()
        e.kanji = ch
        e.strokes = strokes
        e.readings = readings + [""] * (6 - len(readings))
        e.status = status
        e.old_form = old
        e.traditional = trad
        e.note = status + (old or "") + note_text(parts, left_names)
        e.rank = rank(k, self.forms, self.uses, self.unclassified)
        e.uses = self.uses[ch]
        e.unclassified = self.unclassified[ch]
        e.boys = self.boys[ch]
        e.girls = self.girls[ch]
        e.avoided = ch in AVOIDED
        return e
