"""Old forms: the legal old forms of the kanji given names may hold, and the
traditional forms that the old stroke kinds count."""

from .shiftjis import representable

# Corrections to the variant data of KANJIDIC2, made by the team.  KANJIDIC2 links
# a kanji to its variants without saying which link is the traditional form; the
# rule (see traditional_form) takes the legal old form or the first JIS X 0208
# variant with more strokes.  These pairs are variants that are not the
# traditional form of the kanji (popular or ancient forms, separate characters).
NOT_TRADITIONAL = {
    ("一", "弌"), ("二", "弍"), ("育", "毓"), ("曳", "曵"), ("怪", "恠"), ("嘩", "譁"),
    ("粥", "鬻"), ("雁", "鴈"), ("奇", "竒"), ("京", "亰"), ("鼓", "皷"), ("財", "戝"),
    ("場", "塲"), ("飾", "餝"), ("唇", "脣"), ("酢", "醋"), ("垂", "埀"), ("善", "譱"),
    ("疎", "踈"), ("窓", "窗"), ("竪", "豎"), ("稚", "穉"), ("腸", "膓"),
    ("纏", "纒"), ("兎", "菟"), ("刀", "釖"), ("妊", "姙"), ("梅", "楳"), ("函", "凾"),
    ("罰", "罸"), ("氷", "冰"), ("彬", "斌"), ("蓑", "簑"), ("蒙", "曚"), ("踊", "踴"),
    ("溜", "澑"), ("瑠", "璢"), ("朗", "朖"), ("苺", "莓"), ("島", "嶋"), ("杯", "盃"),
    ("富", "冨"), ("涼", "凉"), ("峰", "峯"), ("野", "埜"), ("園", "薗"), ("駆", "駈"),
    ("体", "躰"), ("鉄", "銕"), ("島", "嶌"), ("雁", "鳫"), ("蒙", "矇"), ("蓑", "簔"),
    ("埼", "碕"), ("崎", "碕"), ("埼", "嵜"), ("崎", "嵜"), ("婿", "聟"), ("秋", "穐"),
    ("秋", "龝"), ("燿", "耀"), ("耀", "燿"), ("栖", "棲"), ("棲", "栖"),
}
# Traditional forms that the rule would not find: the first six by the team; the others
# are the traditional forms the 常用漢字表 gives in brackets that KANJIDIC2 does not link
# (or links as a mere variant).
TRADITIONAL_OVERRIDE = {"体": "體", "鉄": "鐵", "駆": "驅", "兎": "兔", "鉱": "鑛", "写": "寫",
                        "研": "硏", "勅": "敕", "郷": "鄕", "瓶": "甁", "併": "倂", "麺": "麵",
                        "概": "槪", "戻": "戾", "届": "屆"}
# Linked 人名用漢字 that are separate characters, not a new and an old form.
DISTINCT_CHARACTERS = {frozenset("燿耀"), frozenset("栖棲")}
# Old forms of linked 人名用漢字 pairs whose two forms have the same stroke count.
PAIR_OLD_FORMS = set("亙凜槇晄萠")
# Legal old forms (許容字体) that KANJIDIC2 does not link to their kanji.
EXTRA_LEGAL_OLD = {"園": "薗"}


class OldForms:
    """The legal old forms of the 常用漢字 and 人名用漢字 (KANJIDIC2 grades 1-6 and 8; 9
    and 10), and the traditional form that stroke kinds 2 and 4 count."""

    def __init__(self, kanji, report):
        self.kd = kanji
        self.report = report
        self.graded = {c: k for c, k in kanji.items() if k.grade}
        self.legal_old = {}      # new form -> list of legal old forms
        self.old_member = {}     # old form (人名用漢字) -> its new form
        self._link_old_forms()

    def _old_order(self, a, b):
        """Of two linked 人名用漢字, return (new, old)."""
        ka, kb = self.kd[a], self.kd[b]
        if ka.strokes[0] != kb.strokes[0]:
            return (a, b) if ka.strokes[0] < kb.strokes[0] else (b, a)
        if representable(a) != representable(b):
            return (a, b) if representable(a) else (b, a)
        if a in PAIR_OLD_FORMS or b in PAIR_OLD_FORMS:
            return (b, a) if a in PAIR_OLD_FORMS else (a, b)
        new, old = (a, b) if ord(a) < ord(b) else (b, a)
        self.report.add("Linked 人名用漢字 of equal strokes: the higher code point "
                        "taken as the old form", "%s (%s)" % (new, old))
        return new, old

    def _link_old_forms(self):
        for ch, k in sorted(self.graded.items()):
            if k.grade == 10:
                for new in k.links:
                    nk = self.graded.get(new)
                    if nk and nk.grade != 10:
                        self.legal_old.setdefault(new, [])
                        if ch not in self.legal_old[new]:
                            self.legal_old[new].append(ch)
                        self.old_member.setdefault(ch, new)
        for ch, k in sorted(self.graded.items()):
            if k.grade != 9:
                continue
            for other in k.links:
                ok = self.graded.get(other)
                if not ok or ok.grade != 9 or frozenset((ch, other)) in DISTINCT_CHARACTERS:
                    continue
                new, old = self._old_order(ch, other)
                self.legal_old.setdefault(new, [])
                if old not in self.legal_old[new]:
                    self.legal_old[new].append(old)
                self.old_member.setdefault(old, new)
        for new, old in EXTRA_LEGAL_OLD.items():
            if new in self.graded and old in self.graded:
                self.legal_old.setdefault(new, [])
                if old not in self.legal_old[new]:
                    self.legal_old[new].append(old)
                self.old_member.setdefault(old, new)
        for new in self.legal_old:
            # An old form that Shift_JIS can carry first, then by code point.
            self.legal_old[new].sort(key=lambda c: (not representable(c), ord(c)))

    def traditional_form(self, ch):
        """The traditional (old) form used for stroke kinds 2 and 4, or None."""
        if ch in self.old_member or self.kd[ch].grade == 10:
            return None
        if ch in TRADITIONAL_OVERRIDE:
            return TRADITIONAL_OVERRIDE[ch]
        for old in self.legal_old.get(ch, []):
            if (ch, old) not in NOT_TRADITIONAL:
                return old
        own = self.kd[ch].strokes[0]
        for v in self.kd[ch].jis208_variants:
            vk = self.kd.get(v)
            if vk is None or (ch, v) in NOT_TRADITIONAL:
                continue
            if vk.grade is not None and vk.grade != 10:
                continue
            if vk.strokes[0] > own:
                return v
        return None


# Four 常用漢字 of 2010 whose form in the 常用漢字表 Shift_JIS cannot hold: the table
# counts the everyday printed form beside each as a difference of design only, and a
# given name may hold either.  The everyday forms are delivered in their place.
EVERYDAY_FORMS = {"𠮟": "叱", "塡": "填", "剝": "剥", "頰": "頬"}
EVERYDAY_NOTE = "常用漢字（表の字形と少し違う形）"


def adopt_everyday_forms(kanji):
    """Gives the everyday forms of EVERYDAY_FORMS the grade of their 常用漢字 (KANJIDIC2
    grades only the forms of the table); returns {everyday form: form of the table}."""
    out = {}
    for table_form, everyday in sorted(EVERYDAY_FORMS.items()):
        k, e = kanji.get(table_form), kanji.get(everyday)
        if k is None or e is None or not k.grade or e.grade:
            continue
        e.grade = k.grade
        if not e.on and not e.kun:
            e.on, e.kun = list(k.on), list(k.kun)
        if not e.nanori:
            e.nanori = list(k.nanori)
        out[everyday] = table_form
    return out
