#!/usr/bin/env python3
"""Builds every delivered file of the suite into data/.

Sources (not part of the repository; tools/fetch_sources.sh installs them):
  * KANJIDIC2 (Debian package kanjidic-xml): /usr/share/edict/kanjidic2.xml.gz
  * ENAMDICT (Debian package enamdict): /usr/share/edict/enamdict
  * Unihan 15.0 (Debian package unicode-data): /usr/share/unicode/Unihan_*.txt.bz2

Usage: python3 tools/gen_data.py [--kanjidic FILE] [--enamdict FILE] [--unihan DIR]
                                 [--out DIR]

The output is deterministic: the same sources give the same bytes.  Text files are
Shift_JIS (CP932) with CR LF line ends; file names are UTF-8.
"""

import argparse
import bz2
import collections
import gzip
import itertools
import os
import struct
import sys
import unicodedata
import xml.etree.ElementTree as ET

DEFAULT_KANJIDIC = "/usr/share/edict/kanjidic2.xml.gz"
DEFAULT_ENAMDICT = "/usr/share/edict/enamdict"
DEFAULT_UNIHAN = "/usr/share/unicode"

# ---------------------------------------------------------------------------
# Fixed texts of the delivered files

SUM_NAMES = ["総格", "人格", "外格", "地格"]
# Captions of the second panel of the method diagrams: diagram 1 with the sum D
# method 1, diagram 2, diagram 1 with the sum D method 3.
DIAGRAM_CAPTIONS = [
    "＜外格と地格＞　地格は名前の字の画数の合計",
    "＜外格と地格＞　１字の苗字・名前には霊数の１を用いる",
    "＜外格と地格＞　地格は人格に名前の字の画数の合計を加える",
]
STROKE_KIND_NAMES = [
    "新字体の画数",
    "旧字体（部首は原字）",
    "新字体（部首は原字）",
    "旧字体の画数",
]

MAIN_DICTIONARY = "基本辞書"
MORE_DICTIONARIES = ["副辞書１", "副辞書２", "副辞書３", "副辞書４"]
OWN_DICTIONARY = "自分辞書"

TEST_TABLE_NAME = "テスト用"
SAMPLE_TABLE_NAME = "一流派の見本"
# The numbers one published school of name judgement calls 吉 and 半吉.
SAMPLE_GOOD = [1, 3, 5, 8, 11, 13, 15, 16, 21, 23, 24, 25, 29, 31, 32, 33, 35, 37, 39,
               41, 45, 47, 48, 52, 57, 63, 65, 67, 68, 81]
SAMPLE_FAIR = [6, 7, 17, 18, 27, 30, 38, 40, 51, 55, 61, 75]
CATEGORY_RECORDS = 40

SAMPLE_FAMILY = "山田"

MAX_RECORDS = 2001
HEADER_RECORDS = 8
MAX_KANJI = MAX_RECORDS - HEADER_RECORDS
MAX_PER_STROKE = 135
MAX_STROKES = 26
NOTE_MAX_BYTES = 60

STATUS_JOYO = ">"
STATUS_JINMEI = "\uff63"          # half-width closing corner bracket, byte 0xA3
STATUS_JOYO_OLD_JINMEI = "}"
STATUS_NEW_ONLY = "]"
STATUS_BOTH_JINMEI = ")"
NO_OLD_FORM = "？"

# ---------------------------------------------------------------------------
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

# Kanji often seen in given names (the team's own list): they rank first.
NAME_FAVOURITES = set(
    "翔大陽蓮湊樹悠斗太人朗郎一介輔真優颯蒼陸海空晴奏結律凪碧新朝暖隼瑛琉航拓健康"
    "智和雅亮誠翼勇煌光輝央壮将匠駿俊瞬伸慎隆貴宏弘浩博裕祐佑侑雄友由有旭昂伊織"
    "恵啓圭桂賢謙憲剛豪玲怜凛凜廉錬龍竜瑠璃爽宗聡総汰泰岳巧達辰知千直尚七那奈南"
    "菜寧乃希望紀典則春遥斐飛日響瞳百舞文麻茉万満美未実澪岬稔芽萌桃也弥耶唯柚夢"
    "葉蓉頼蘭里莉理梨麗恋環綾彩杏愛藍葵茜朱明亜安郁衣依泉詩歌羽栄詠笑絵乙音花華"
    "佳夏果香楓叶彼加可心咲桜紗沙早幸栞雫静紫珠寿純順翠菫澄聖星雪帆芙風穂歩椛雛"
    "妃姫柊仁三士志司史次治慈秀修周州舟悟吾護晃耕航功孝幸紘虹宙昊旺温快開凱岳"
    "寛幹貫基輝毅義菊吉久琴欣吟銀句空訓景慶瑳彩朔冴皐智暁湧穣丈譲信心深進仁迅"
    "晋晟清誓碩匠正生成政勢征青精静惺晴善禅爽想創草漱湊颯岱卓琢丹旦知稚築茶仲忠"
    "朝潮長暢澄鶴禎迪哲徹典天展冬透統桐峻道篤敦虎寅奈凪楠楢虹日寧能巴波葉博柏"
    "八伴斐眉琵彦尋敏富風福文芳峰邦望睦牧朋鳳萌満未湊稔夢椋明茂盛紋門也夜野"
    "弥矢唯友勇悠湧裕雄誘与洋要容揚陽耀葉来頼楽蘭利里理陸律立流竜琉龍侶良涼稜"
    "遼凌諒倫琳輪瑠礼伶鈴零澪麗暦廉蓮恋憐櫓朗禄録和倭環"
)
# Kanji whose sense parents avoid in a name: they rank last.
UNSUITED = set(
    "死殺病毒悪凶犯罪苦痛貧災敗亡葬墓呪怨嫌鬼魔腐汚骨屍疫癌痢尿便糞盗賊奴妾嘘詐欺"
    "拷虐獄禍惨滅喪泣涙恨憎悲愚醜狂暴害損崩倒廃墜沈溺飢餓殴斬刑囚拉膿瘍疾痴淫嫉妬"
    "娼姦闇陰傷折枯朽衰弔惑怒恐怖嘆憂患障壊破裂乱罰獣蛇蚊虫屁"
)

# ---------------------------------------------------------------------------
# Small helpers that need no source data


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


# ---------------------------------------------------------------------------
# Shift_JIS as the suite writes it
#
# The suite encodes with CP932 as glibc iconv does, and writes the box-drawing
# characters U+2500..U+254B with the NEC PC-9800 ruled-line codes 0x86A2..0x86ED.
# Python's cp932 codec differs from glibc for the 374 characters that CP932 carries
# twice, in the NEC-selected IBM extensions (0xED40..0xEEFC) and in the IBM extensions
# (0xFA40..0xFC4B): glibc writes the IBM code (郞 0xFBB6), Python the NEC-selected one
# (0xEE9A).  sjis() writes the suite's codes, so that a file the suite rewrites keeps the
# bytes of every record it does not change.

# Box-drawing characters on the ruled-line codes 0x86A2, 0x86A3, ... in order.
RULED_LINES = ("┐┉┫┃┄┅┆┇┈━┊┋┌┍┪┏─┑┒┎└┕┖┗┘┨┚┛├┝┞┟┠┡┢┣┤┥┦┧┙┩┓│┬┭┮┯┰┱┲┳┴┵┶┷┸┹┺┻┼┽┾┿"
               "╀╁╂╃╄╅╆╇╈╉╊╋")
_RULED_CODE = {ch: bytes([0x86, 0xA2 + i]) for i, ch in enumerate(RULED_LINES)}


def _ibm_extension_codes():
    out = {}
    for lead in (0xFA, 0xFB, 0xFC):
        for trail in itertools.chain(range(0x40, 0x7F), range(0x80, 0xFD)):
            code = bytes([lead, trail])
            try:
                ch = code.decode("cp932")
            except UnicodeDecodeError:
                continue
            out.setdefault(ch, code)
    return out


_IBM_CODE = _ibm_extension_codes()


def sjis(text):
    """The Shift_JIS bytes the suite writes for text; UnicodeEncodeError without a form."""
    out = bytearray()
    for ch in text:
        if ch in _RULED_CODE:
            out += _RULED_CODE[ch]
            continue
        code = ch.encode("cp932")
        if len(code) == 2 and 0xED <= code[0] <= 0xEE:
            code = _IBM_CODE.get(ch, code)
        elif len(code) == 1 and code[0] >= 0x80 and not 0xA1 <= code[0] <= 0xDF:
            # Python maps U+0080 and a few private-use characters onto single bytes
            # that are not Shift_JIS characters.
            raise UnicodeEncodeError("sjis", text, 0, len(text), "no Shift_JIS form: %r" % ch)
        out += code
    return bytes(out)


def is_halfwidth_katakana(text):
    """True when every byte of the Shift_JIS form lies in 0xA6..0xDF."""
    data = sjis(text)
    return all(0xA6 <= b <= 0xDF for b in data)


def encodable(text):
    try:
        sjis(text)
        return True
    except UnicodeEncodeError:
        return False


def representable(ch):
    """A kanji the files can carry as itself: CP932 encodes it and it is not a CJK
    compatibility ideograph (those look the same as their unified form and are
    folded into it by many systems)."""
    return encodable(ch) and unicodedata.normalize("NFC", ch) == ch


def quoted_line(items):
    """One record in the quoted form: texts in double quotes, numbers as decimal."""
    parts = []
    for item in items:
        if isinstance(item, int):
            parts.append(str(item))
        else:
            if '"' in item or "," in item or "\r" in item or "\n" in item:
                raise ValueError("text cannot be carried by the quoted form: %r" % (item,))
            parts.append('"' + item + '"')
    return sjis(",".join(parts) + "\r\n")


# ---------------------------------------------------------------------------
# Sources


class Kanji:
    __slots__ = ("lit", "grade", "strokes", "freq", "on", "kun", "nanori", "links",
                 "jis208_variants", "radical", "jis208_code")


def load_kanjidic(path):
    with gzip.open(path) as f:
        root = ET.parse(f).getroot()
    by_code = {}
    raw = []
    for c in root.iter("character"):
        k = Kanji()
        k.lit = c.findtext("literal")
        misc = c.find("misc")
        grade = misc.findtext("grade")
        k.grade = int(grade) if grade else None
        k.strokes = [int(s.text) for s in misc.findall("stroke_count")]
        freq = misc.findtext("freq")
        k.freq = int(freq) if freq else None
        k.radical = None
        for rv in c.find("radical"):
            if rv.get("rad_type") == "classical":
                k.radical = int(rv.text)
        k.jis208_code = None
        for cp in c.find("codepoint"):
            t = cp.get("cp_type")
            if t.startswith("jis"):
                by_code[(t, cp.text)] = k.lit
            if t == "jis208":
                k.jis208_code = tuple(int(x) for x in cp.text.split("-"))
        k.on, k.kun, k.nanori = [], [], []
        rm = c.find("reading_meaning")
        if rm is not None:
            for r in rm.iter("reading"):
                if r.get("r_type") == "ja_on":
                    k.on.append(r.text)
                elif r.get("r_type") == "ja_kun":
                    k.kun.append(r.text)
            k.nanori = [n.text for n in rm.findall("nanori")]
        variants = [(v.get("var_type"), v.text) for v in misc.findall("variant")]
        raw.append((k, variants))
    kanji = {}
    for k, variants in raw:
        k.links = []
        k.jis208_variants = []
        for vtype, value in variants:
            target = None
            if vtype in ("jis208", "jis212", "jis213"):
                target = by_code.get((vtype, value))
            elif vtype == "ucs":
                target = chr(int(value, 16))
            if target and target != k.lit:
                if target not in k.links:
                    k.links.append(target)
                if vtype == "jis208" and target not in k.jis208_variants:
                    k.jis208_variants.append(target)
        kanji[k.lit] = k
    return kanji


class UnihanEntry:
    """The Unihan fields the generator reads, for one character."""
    __slots__ = ("rs_unicode", "rs_kangxi", "total", "adobe")

    def __init__(self):
        self.rs_unicode = ""     # kRSUnicode, e.g. "85.7"
        self.rs_kangxi = ""      # kRSKangXi
        self.total = ""          # kTotalStrokes, e.g. "10" or "10 9"
        self.adobe = ""          # kRSAdobe_Japan1_6, e.g. "C+1410+85.3.6"


UNIHAN_FILES = ("Unihan_IRGSources.txt.bz2", "Unihan_RadicalStrokeCounts.txt.bz2")
UNIHAN_FIELDS = {"kRSUnicode": "rs_unicode", "kRSKangXi": "rs_kangxi",
                 "kTotalStrokes": "total", "kRSAdobe_Japan1_6": "adobe"}


def load_unihan(directory, wanted):
    """Unihan's radical and stroke fields of the wanted characters, from the text files
    of the Unihan database (as the Debian package unicode-data installs them)."""
    out = {}
    for name in UNIHAN_FILES:
        with bz2.open(os.path.join(directory, name), "rt", encoding="utf-8") as f:
            for line in f:
                if not line.startswith("U+"):
                    continue
                code, field, value = line.rstrip("\n").split("\t", 2)
                attr = UNIHAN_FIELDS.get(field)
                if attr is None:
                    continue
                ch = chr(int(code[2:], 16))
                if ch not in wanted:
                    continue
                setattr(out.setdefault(ch, UnihanEntry()), attr, value)
    return out


def parse_adobe(value):
    """kRSAdobe_Japan1_6 -> list of (radical, strokes of the radical as written,
    residual strokes) of the glyphs that are the character itself (type C)."""
    out = []
    for part in value.split():
        kind, _, rest = part.split("+", 2)
        if kind != "C":
            continue
        rad, written, residual = rest.split(".")
        out.append((int(rad), int(written), int(residual)))
    return out


# ---------------------------------------------------------------------------
# Given names (ENAMDICT)

GIVEN_TAGS = ("m", "f", "g", "u")
REPEAT_MARK = "々"
NAMES_FILE = "NAMAE.DAT"
NAME_MAX_CHARS = 3
SEX_EITHER, SEX_BOY, SEX_GIRL = 0, 1, 2


def parse_enamdict_line(line):
    """One EDICT-format line -> (writing, reading, set of tags), or None for a line that
    is not an entry.  A name written in kana only has no reading in brackets: its
    writing is its reading."""
    head, sep, body = line.partition(" /")
    if not sep or not body.endswith("/"):
        return None
    parts = head.split(" ")
    if len(parts) == 1:
        parts.append("[%s]" % parts[0])
    if len(parts) != 2 or not (parts[1].startswith("[") and parts[1].endswith("]")):
        return None
    tags = set()
    for gloss in body[:-1].split("/"):
        if gloss.startswith("("):
            end = gloss.find(")")
            if end > 0:
                tags.update(gloss[1:end].split(","))
    return parts[0], parts[1][1:-1], tags


def load_enamdict(path):
    """The given names of ENAMDICT: {(writing, reading): set of given-name tags} and the
    number of entries read."""
    with open(path, "rb") as f:
        text = f.read().decode("euc_jp")
    names = {}
    entries = 0
    for line in text.split("\n"):
        parsed = parse_enamdict_line(line)
        if parsed is None:
            continue
        writing, reading, tags = parsed
        given = tags.intersection(GIVEN_TAGS)
        if not given:
            continue
        entries += 1
        names.setdefault((writing, reading), set()).update(given)
    return names, entries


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


def is_kana(ch):
    code = ord(ch)
    return 0x3041 <= code <= 0x30FF or 0xFF66 <= code <= 0xFF9F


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


# ---------------------------------------------------------------------------
# Readings of kanji in given names

NEW_READING_MIN_NAMES = 5    # a reading KANJIDIC2 lacks needs this many names
NEW_READING_MAX_KANA = 4
_VOICED = {}
for _base in "カキクケコサシスセソタチツテトハヒフヘホ":
    _VOICED[_base] = [chr(ord(_base) + 1)]
    if _base in "ハヒフヘホ":
        _VOICED[_base].append(chr(ord(_base) + 2))
_NOT_FIRST = set("ッャュョァィゥェォンー")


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


# ---------------------------------------------------------------------------
# Building the entries


class Entry:
    __slots__ = ("kanji", "strokes", "readings", "note", "rank", "uses", "unclassified",
                 "status", "old_form")

    def items(self):
        return [self.kanji] + list(self.strokes) + list(self.readings) + [self.note]


class Report:
    def __init__(self):
        self.sections = collections.OrderedDict()

    def add(self, section, text):
        self.sections.setdefault(section, []).append(text)

    def count(self, section):
        return len(self.sections.get(section, []))


SECTION_COUNT = ("Kinds 1 and 4: KANJIDIC2 and the Japanese (Adobe-Japan1) glyph count a kanji "
                 "or an old form differently (the count used after the colon)")
SECTION_RADICAL = ("Radical: kRSUnicode or kRSKangXi names another radical than the Japanese "
                   "(Adobe-Japan1) glyph, the Japanese radical is used")
SECTION_NO_GLYPH = "No Japanese (Adobe-Japan1) glyph: the KANJIDIC2 count is used"


class Builder:
    def __init__(self, kanji, unihan, report, uses=None, unclassified=None,
                 name_readings=None):
        self.kd = kanji
        self.name_readings = name_readings or {}
        self.added_readings = []    # (kanji, reading, names) taken from names alone
        self.uh = unihan
        self.uses = uses if uses is not None else collections.Counter()
        self.unclassified = unclassified if unclassified is not None else collections.Counter()
        self.report = report
        self.graded = {c: k for c, k in kanji.items() if k.grade}
        self._printed = {}       # character -> (printed count, radical extra) or None
        self.legal_old = {}      # new form -> list of legal old forms
        self.old_member = {}     # old form (人名用漢字) -> its new form
        self._link_old_forms()

    # -- old forms -----------------------------------------------------------

    def _is_joyo(self, ch):
        k = self.graded.get(ch)
        return k is not None and k.grade <= 8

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

    # -- stroke counts -------------------------------------------------------
    #
    # Kinds 1 and 4 count a character as printed in Japan: the Adobe-Japan1 glyph of the
    # character (Unihan kRSAdobe_Japan1_6: radical, strokes of the radical as written,
    # residual strokes), cross-checked with KANJIDIC2 and Unihan kTotalStrokes.  Kinds 3
    # and 2 add to kinds 1 and 4 the strokes the radical lacks as written against its
    # full character (氵 3 against 水 4: one more; 艹 3 against 艸 6: three more).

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

    # -- readings ------------------------------------------------------------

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

    # -- entries -------------------------------------------------------------

    def rank(self, k):
        """Sort key of a kanji for the place in the dictionaries, best first: the team's
        list of kanji often seen in names first and its list of kanji parents avoid last;
        then the use in given names (names tagged m, f or g), the names tagged u only, and
        for kanji equally used the old measures (name readings, grade, frequency)."""
        s = 0
        if k.nanori:
            s += 300 + 20 * min(len(k.nanori), 10)
        if k.grade <= 6:
            s += 150
        elif k.grade == 8:
            s += 50
        elif k.grade == 9:
            s += 100
        if k.lit in self.old_member or k.grade == 10:
            s -= 300
        if k.freq:
            s += (2501 - k.freq) // 10
        return (k.lit in UNSUITED, k.lit not in NAME_FAVOURITES, -self.uses[k.lit],
                -self.unclassified[k.lit], -s, sjis(k.lit))

    def note_text(self, parts, left_names):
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
        trad = self.traditional_form(ch)
        k1, extra = self.printed_count(ch)
        k3 = k1 + extra
        if trad:
            counted = self.printed_count(trad)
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
        old = None
        legal = self.legal_old.get(ch, [])
        if k.grade <= 8:
            status = STATUS_JOYO_OLD_JINMEI if legal else STATUS_JOYO
        elif k.grade == 10 or ch in self.old_member:
            status = STATUS_JINMEI
            new = self.old_member.get(ch)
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

        readings, left_names = self.readings(k, popularity)
        if not readings and ch in self.old_member:
            new = self.old_member[ch]
            readings, left_names = self.readings(self.kd[new], popularity)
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
        e.note = status + (old or "") + self.note_text(parts, left_names)
        e.rank = self.rank(k)
        e.uses = self.uses[ch]
        e.unclassified = self.unclassified[ch]
        return e


def split_dictionaries(entries, key=None):
    """The main dictionary takes the best-ranked kanji within the limits; the rest
    fill further dictionaries in the same way.  With key (a sort key in place of the
    rank), the kanji are placed by it alone."""
    remaining = sorted(entries, key=key or (lambda e: e.rank))
    books = []
    while remaining:
        counts = collections.Counter()
        taken, left = [], []
        for e in remaining:
            fits = len(taken) < MAX_KANJI and all(
                counts[(kind, s)] < MAX_PER_STROKE for kind, s in enumerate(e.strokes))
            if fits:
                taken.append(e)
                for kind, s in enumerate(e.strokes):
                    counts[(kind, s)] += 1
            else:
                left.append(e)
        if not taken:
            raise RuntimeError("no entry fits an empty dictionary")
        if key is None:
            make_room_for_used_kanji(taken, left, counts)
        books.append(taken)
        remaining = left
    if len(books) > 1 + len(MORE_DICTIONARIES):
        raise RuntimeError("too many dictionaries: %d" % len(books))
    return [sorted(b, key=file_order) for b in books]


RARE_USES = 5        # a kanji in fewer given names than this is almost never used


def make_room_for_used_kanji(taken, left, counts):
    """A kanji used in names that waits for a later dictionary while a kanji almost
    never used takes a place of the same stroke count here: where the limits stopped
    it, it takes the places of one or two almost unused kanji that hold the stroke counts
    it lacks room for; kanji that then fit fill the places left.  The team's list of
    kanji parents avoid keeps its kanji waiting."""
    def fits(e):
        return all(counts[(kind, s)] < MAX_PER_STROKE for kind, s in enumerate(e.strokes))

    def move(e, into, out_of, step):
        out_of.remove(e)
        into.append(e)
        for kind, s in enumerate(e.strokes):
            counts[(kind, s)] += step

    changed = True
    while changed:
        changed = False
        for y in sorted(left, key=lambda e: e.rank):
            if y.uses < RARE_USES or y.kanji in UNSUITED:
                continue
            if not any(x.uses < RARE_USES and x.strokes[0] == y.strokes[0] for x in taken):
                continue
            full = {(kind, s) for kind, s in enumerate(y.strokes)
                    if counts[(kind, s)] >= MAX_PER_STROKE}
            spare = sorted((z for z in taken if z.uses < RARE_USES and z.rank > y.rank
                            and full.intersection(enumerate(z.strokes))),
                           key=lambda e: e.rank, reverse=True)
            chosen = None
            for z in spare:
                if full <= set(enumerate(z.strokes)):
                    chosen = [z]
                    break
            if chosen is None:
                for z1, z2 in itertools.combinations(spare, 2):
                    if full <= set(enumerate(z1.strokes)) | set(enumerate(z2.strokes)):
                        chosen = [z1, z2]
                        break
            if chosen is None:
                continue
            for z in chosen:
                move(z, left, taken, -1)
            move(y, taken, left, +1)
            for e in sorted(left, key=lambda e: e.rank):
                if e not in chosen and len(taken) < MAX_KANJI and fits(e):
                    move(e, taken, left, +1)
            changed = True
            break
    left.sort(key=lambda e: e.rank)


def file_order(e):
    """Order within a file: by the kind-1 stroke count, the most used in names first."""
    return (e.strokes[0], -e.uses, -e.unclassified, e.rank)


# ---------------------------------------------------------------------------
# Writing


def header_records():
    recs = []
    for i in range(8):
        name = SUM_NAMES[i] if i < 4 else STROKE_KIND_NAMES[i - 4]
        texts = list(DIAGRAM_CAPTIONS) + ["", "", ""] if i == 0 else [""] * 6
        recs.append([name, 0, 0, 0, 0] + texts + [""])
    return recs


def dictionary_bytes(entries):
    out = bytearray()
    for rec in header_records():
        out += quoted_line(rec)
    for e in entries:
        out += quoted_line(e.items())
    return bytes(out)


def category_bytes(numbers):
    if len(numbers) > CATEGORY_RECORDS:
        raise ValueError("more than %d numbers in a category" % CATEGORY_RECORDS)
    padded = list(numbers) + [0] * (CATEGORY_RECORDS - len(numbers))
    return b"".join(struct.pack("<hH", n, 0) for n in padded)


def test_table():
    """Table 1, "テスト用": every number 1..80 gets a class by a fixed pseudo-random
    sequence (the program KM fills it anew on request)."""
    state = 20240601
    table = {}
    for s in "ABCD":
        classes = {c: [] for c in "ABCD"}
        for n in range(1, 81):
            state = (state * 1103515245 + 12345) % (1 << 31)
            c = "ABCD"[(state >> 16) % 4]
            while len(classes[c]) >= CATEGORY_RECORDS:
                c = "ABCD"[("ABCD".index(c) + 1) % 4]
            classes[c].append(n)
        for c in "ABCD":
            table[s + c] = classes[c]
    return table


def sample_table():
    good, fair = set(SAMPLE_GOOD), set(SAMPLE_FAIR)
    rest = [n for n in range(1, 81) if n not in good and n not in fair]
    table = {}
    for s in "ABCD":
        table[s + "A"] = list(SAMPLE_GOOD)
        table[s + "B"] = list(SAMPLE_FAIR)
        table[s + "C"] = rest
        table[s + "D"] = []
    return table


def write_file(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def write_all(out_dir, books, report, names_lines, names_file):
    os.makedirs(out_dir, exist_ok=True)
    write_file(os.path.join(out_dir, NAMES_FILE), names_file)
    names = [MAIN_DICTIONARY] + MORE_DICTIONARIES[:len(books) - 1]
    for name, book in zip(names, books):
        write_file(os.path.join(out_dir, name + ".DAT"), dictionary_bytes(book))
    write_file(os.path.join(out_dir, OWN_DICTIONARY + ".DAT"), dictionary_bytes(books[0]))
    listed = names + [OWN_DICTIONARY]
    write_file(os.path.join(out_dir, "辞書.DAT"), b"".join(quoted_line([n]) for n in listed))

    tables = [(TEST_TABLE_NAME, test_table()), (SAMPLE_TABLE_NAME, sample_table())]
    write_file(os.path.join(out_dir, "画表.DAT"),
               b"".join(quoted_line([i + 1, name]) for i, (name, _) in enumerate(tables)))
    for i, (_, table) in enumerate(tables):
        for cat, numbers in table.items():
            write_file(os.path.join(out_dir, "%s%d.RND" % (cat, i + 1)), category_bytes(numbers))

    conditions = [80, 1, 1, 1, MAIN_DICTIONARY, 1, "2.RND", SAMPLE_TABLE_NAME,
                  STROKE_KIND_NAMES[0], len(listed)]
    write_file(os.path.join(out_dir, "JOUKEN1.DAT"), quoted_line(conditions))
    write_file(os.path.join(out_dir, "JOUKEN2.DAT"), quoted_line(conditions))
    write_file(os.path.join(out_dir, "JOUKEN3.DAT"), quoted_line([10, 1]))  # the fast speed
    write_file(os.path.join(out_dir, "DANJO.DAT"), quoted_line([1]))
    write_file(os.path.join(out_dir, "SIJI.DAT"), quoted_line([0]))
    write_file(os.path.join(out_dir, "LA.DAT"), quoted_line(["", ""]))
    write_file(os.path.join(out_dir, "名候補男.DAT"), b"")
    write_file(os.path.join(out_dir, "名候補女.DAT"), b"")

    by_kanji = {e.kanji: e for e in books[0]}
    for i in range(3):
        if i < len(SAMPLE_FAMILY):
            ch = SAMPLE_FAMILY[i]
            if ch not in by_kanji:
                raise RuntimeError("sample family kanji %s not in the main dictionary" % ch)
            strokes = by_kanji[ch].strokes
        else:
            strokes = (0, 0, 0, 0)
        write_file(os.path.join(out_dir, "SEI%d.RND" % (i + 1)),
                   b"".join(struct.pack("<h", s) for s in strokes))
    write_file(os.path.join(out_dir, "REPORT.md"), report_text(names, books, report, names_lines).encode("utf-8"))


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
    added = [a for a in builder.added_readings if a[0] in delivered]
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


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kanjidic", default=DEFAULT_KANJIDIC)
    ap.add_argument("--enamdict", default=DEFAULT_ENAMDICT)
    ap.add_argument("--unihan", default=DEFAULT_UNIHAN)
    ap.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                  os.pardir, "data"))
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
    write_all(os.path.normpath(args.out), books, report, names_lines,
              names_file_bytes(by_reading, delivered, used))
    total = sum(len(b) for b in books)
    print("gen_data: %d kanji in %d dictionaries (%s), %d readings of names" % (
        total, len(books), ", ".join(str(len(b)) for b in books), len(by_reading)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
