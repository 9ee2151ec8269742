"""The place of each kanji: which dictionary holds it and its order within a file."""

import collections
import itertools

from .shiftjis import sjis

MAX_RECORDS = 2001
HEADER_RECORDS = 8
MAX_KANJI = MAX_RECORDS - HEADER_RECORDS
MAX_PER_STROKE = 135
MAX_STROKES = 26

# The main dictionary is delivered twice, in a boy's and in a girl's order.
BOYS_DICTIONARY = "基本辞書男"
GIRLS_DICTIONARY = "基本辞書女"
MAIN_DICTIONARY = BOYS_DICTIONARY
MORE_DICTIONARIES = ["副辞書１", "副辞書２", "副辞書３", "副辞書４"]
OWN_DICTIONARY = "自分辞書"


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
# Kanji whose sense parents avoid in a name (death, illness, crime, violence, insult,
# the body's waste ...): the team's list.  They rank last for a place in the main
# dictionaries and stand after every other kanji of their stroke count in every file.
AVOIDED = set(
    "死殺病毒悪凶犯罪苦痛貧災敗亡葬墓呪怨嫌鬼魔腐汚骨屍疫癌痢尿便糞盗賊奴妾嘘詐欺"
    "拷虐獄禍惨滅喪泣涙恨憎悲愚醜狂暴害損崩倒廃墜沈溺飢餓殴斬刑囚拉膿瘍疾痴淫嫉妬"
    "娼姦闇陰傷折枯朽衰弔惑怒恐怖嘆憂患障壊破裂乱罰獣蛇蚊虫屁"
    # added: death and mourning
    "逝歿殉骸柩棺墳屠戮絞斃夭冥髑髏殯哀孤幽瀕"
    # illness and the body's waste
    "鬱痰嘔吐痔疹痒腫瘤疽癪痘疱痺症垢滓糟漏尻肛臀屎溲洟"
    # crime and violence
    "銃砲弾爆撃刃刺襲脅拐窃賄賂贋偽謀殲潰砕挫剖"
    # insult and vice
    "蔑侮辱罵嘲鈍劣卑賤蛮媚猥狡怠惰吝悶慟哭悔恥邪妖祟厄殃"
)


def rank(k, old_forms, uses, unclassified):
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
    if k.lit in old_forms.old_member or k.grade == 10:
        s -= 300
    if k.freq:
        s += (2501 - k.freq) // 10
    return (k.lit in AVOIDED, k.lit not in NAME_FAVOURITES, -uses[k.lit],
            -unclassified[k.lit], -s, sjis(k.lit))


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
            if y.uses < RARE_USES or y.kanji in AVOIDED:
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
    """Order within a file for both sexes: by the kind-1 stroke count, the most used in
    names first, the kanji of the avoid list after every other of their stroke count."""
    return (e.strokes[0], e.avoided, -e.uses, -e.unclassified, e.rank)


def boys_order(e):
    """Order within a file for a boy's work: the kanji most used in names given to boys
    (not those of either sex) first."""
    return (e.strokes[0], e.avoided, -e.boys, -e.uses, -e.unclassified, e.rank)


def girls_order(e):
    """Order within a file for a girl's work: the kanji most used in names given to girls
    (not those of either sex) first."""
    return (e.strokes[0], e.avoided, -e.girls, -e.uses, -e.unclassified, e.rank)
