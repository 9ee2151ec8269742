#include "readings/writings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "console/codec.h"
#include "console/files.h"
#include "evaluation/search.h"

namespace km {
namespace {

KanjiEntry Entry(const std::string& kanji, int strokes, std::vector<std::string> readings,
                 const std::string& note = ">") {
  KanjiEntry e;
  e.kanji = kanji;
  e.strokes = {strokes, strokes, strokes, strokes};
  for (std::size_t i = 0; i < readings.size() && i < 6; ++i) e.readings[i] = readings[i];
  e.noteField = note;
  return e;
}

// The family 山田 (3, 5 strokes), methods 1, 1, 2, and the table of the names fixture:
// two-kanji names are good for (5,6) ◎◎◎◎, (5,7) ○◎○○ and (6,6) ○○◎○.
Settings FixtureSettings() {
  Settings s;
  s.familyName = {"山", "田", ""};
  s.familyLength = 2;
  s.familyStrokes = {3, 5, 0};
  s.conditions.reductionNumber = 80;
  s.conditions.sumDMethod = 2;
  s.conditions.strokeKind = 1;
  return s;
}

ConditionTable FixtureTable() {
  ConditionTable t;
  const auto set = [&](int sum, RatingClass cls, std::vector<int> numbers) {
    t.SetNumbers(CategoryIndex(sum, cls), std::move(numbers));
  };
  set(0, RatingClass::kA, {19, 10});
  set(0, RatingClass::kB, {20});
  set(1, RatingClass::kA, {10, 7});
  set(1, RatingClass::kB, {11});
  set(2, RatingClass::kA, {9});
  set(2, RatingClass::kB, {10, 5});
  set(3, RatingClass::kA, {11, 3});
  set(3, RatingClass::kB, {12});
  return t;
}

// A condition table with every sum from 1 to 40 very good: any writing of few strokes is
// ◎◎◎◎, so the list shows the order within one pattern.
ConditionTable AllVeryGood() {
  ConditionTable table;
  std::vector<int> all;
  for (int n = 1; n <= 40; ++n) all.push_back(n);
  for (int sum = 0; sum < 4; ++sum) table.SetNumbers(CategoryIndex(sum, RatingClass::kA), all);
  return table;
}

// The writings of the reading over the dictionary and names file, every sum very good.
WritingList GatherAllVeryGood(const std::vector<KanjiEntry>& dictionary, const NamesFile& file,
                              const std::string& reading, int sex) {
  const KanjiCatalogue catalogue =
      KanjiCatalogue::FromDictionaries({{"辞書", dictionary}}, 1, file, sex);
  const ConditionTable table = AllVeryGood();
  const Settings settings = FixtureSettings();
  const WritingRater rater(table, settings);
  WritingQuery query;
  query.sex = sex;
  query.family = settings.familyName;
  return GatherWritings(reading, query, catalogue, file, rater);
}

// "text" for a composed writing, "text*" for a real name.
std::vector<std::string> Texts(const std::vector<Writing>& rows) {
  std::vector<std::string> texts;
  for (const Writing& w : rows) texts.push_back(w.Text() + (w.real ? "*" : ""));
  return texts;
}

const std::vector<KanjiEntry> kInUse = {
    Entry("由", 5, {"ﾕ", "ﾖｼ"}),     Entry("瓜", 6, {"ｶ", "ｳﾘ"}),
    Entry("花", 7, {"ｶ", "ﾊﾅ"}),     Entry("伽", 7, {"ｶﾞ"}),
    Entry("我", 7, {"ｶﾞ", "ﾜﾚ"}),    Entry("夕", 3, {"ｾｷ"}, ">他の名のり：ﾕ ﾕｳﾍﾞ"),
    Entry("佳", 8, {"ｶ", "ｹｲ"}),     Entry("春", 9, {"ｼｭﾝ", "ﾊﾙ"}),
    Entry("菜", 11, {"ｻｲ", "ﾅ"}),    Entry("一", 1, {"ｲﾁ", "ﾋﾄ"}),
    Entry("成", 6, {"ｾｲ", "ﾅﾙ"}),    Entry("乃", 2, {"ﾉ"}),
    Entry("明", 8, {"ｱ", "ｱｷ"}),     Entry("良", 7, {"ｷﾗ", "ﾗ"}),
    Entry("歩", 8, {"ﾎ", "ｱﾙ"}),     Entry("田", 5, {"ﾀ", "ﾃﾞﾝ"}),
    Entry("綺", 14, {"ｶ", "ｷ"}, ""),  // no status: a given name may not hold it
    Entry("禍", 13, {"ｶ"}),
};
const std::vector<KanjiEntry> kOther = {Entry("由", 9, {"ﾕｳ"}), Entry("優", 17, {"ﾕｳ", "ﾕ"})};

// Layout 2: the kanji with the readings given names give them, boys' and girls' names.
// For a girl a pair of one kana needs 20 names, another pair a weight of 5 (a name of
// today weighs 4, so one such name alone is not enough), and no more than 4 times as many
// boys' names.  瓜 ｶ and 我 ｶﾞ are too rare for her; 綺 is not allowed in a name
// and 禍 is one to avoid, though names read them ｶ.
const std::vector<std::string> kNames = {
    "\"NAMAE\",2,19,4",
    "\"由\",330,30,300,1,0,\"ﾕ\",30,300,\"ﾖｼ\",50,5",
    "\"瓜\",3,1,2,1,0,\"ｶ\",1,2",
    "\"花\",600,5,600,1,0,\"ｶ\",5,400,\"ﾊﾅ\",1,200",
    "\"伽\",30,0,30,1,0,\"ｶﾞ\",0,30",
    "\"我\",23,20,3,1,0,\"ｶﾞ\",20,3",
    "\"夕\",35,10,25,1,0,\"ﾕ\",10,25",
    "\"佳\",160,10,150,1,0,\"ｶ\",10,150",
    "\"春\",500,200,300,1,0,\"ﾊﾙ\",200,300",
    "\"菜\",910,10,900,1,0,\"ﾅ\",10,900",
    "\"一\",50,30,20,1,0,\"ｲﾁ\",30,20,\"ｶｽﾞ\",0,4",
    "\"成\",100,60,25,1,0,\"ｾｲ\",60,20,\"ﾅﾙ\",30,5",
    "\"乃\",205,5,200,1,0,\"ﾉ\",5,200",
    "\"明\",220,110,110,1,0,\"ｱｷ\",100,80,\"ｱ\",10,30",
    "\"良\",53,13,43,1,0,\"ﾗ\",10,40,\"ｷﾗ\",5,5",
    "\"歩\",50,20,30,1,0,\"ﾎ\",20,30,\"ｱﾕ\",0,5",
    "\"田\",60,30,30,1,0,\"ﾀ\",30,30",
    "\"綺\",50,0,50,0,0,\"ｶ\",0,50",
    "\"禍\",50,0,50,1,1,\"ｶ\",0,50",
    "\"優\",300,100,200,1,0,\"ﾕ\",10,100,\"ﾕｳ\",90,100",
    "\"ﾕｶ\",\"由花\",2,1,\"優花\",2,0,\"夕花\",1,0,\"由佳\",0,0,\"結花\",2,1",
    "\"ﾅﾅ\",\"菜々\",2,0",
    "\"ﾕｳ\",\"優\",0,1",
    "\"ﾕﾀ\",\"結田\",0,0",
};

class WritingsTest : public ::testing::Test {
 protected:
  WritingsTest()
      : names_(NamesFile::FromBytes("NAMAE.DAT", EncodeLines(kNames))),
        settings_(FixtureSettings()),
        table_(FixtureTable()),
        rater_(table_, settings_),
        allGood_(AllVeryGood()),
        allGoodRater_(allGood_, settings_) {}

  KanjiCatalogue Catalogue(int sex) const {
    return KanjiCatalogue::FromDictionaries({{"テスト辞書", kInUse}, {"副辞書", kOther}}, 1, names_,
                                            sex);
  }
  WritingList Gather(const std::string& reading, int sex = 2, bool allGood = false,
                     std::array<std::string, 3> family = {"山", "田", ""}) const {
    const KanjiCatalogue catalogue = Catalogue(sex);
    WritingQuery query;
    query.sex = sex;
    query.family = family;
    return GatherWritings(reading, query, catalogue, names_, allGood ? allGoodRater_ : rater_);
  }
  // Every writing of the reading, every sum very good: "text" for a composed one,
  // "text*" for a real one.
  std::vector<std::string> All(const std::string& reading, int sex = 2) const {
    const WritingList list = Gather(reading, sex, true);
    EXPECT_TRUE(list.others.empty()) << reading;
    return Texts(list.good);
  }

  NamesFile names_;
  Settings settings_;
  ConditionTable table_;
  WritingRater rater_;
  ConditionTable allGood_;
  WritingRater allGoodRater_;
};

TEST_F(WritingsTest, ComposesOnlyThePairsGivenNamesOfTheChildsSexUseWithTheSoundChanges) {
  struct Case {
    std::string reading;
    std::vector<std::string> writings;  // in any order
  };
  const std::vector<Case> cases = {
      // ｶ after the first part is also ｶﾞ, and ｶﾞ also ｶ; 瓜 and 我 are too rare in girls'
      // names, 綺 is not allowed, 禍 is avoided.
      {"ﾊﾙｶ", {"春花", "春伽", "春佳"}},
      {"ﾊﾙｶﾞ", {"春花", "春伽", "春佳"}},
      // The first part keeps its sound: no kanji reads ｶ where ｶﾞ stands first.
      {"ｶﾞﾉ", {"伽乃"}},
      // ｲﾁ becomes ｲｯ before another part, never at the end; ﾎ is also ﾎﾟ.
      {"ｲｯｾｲ", {"一成"}},
      {"ｲｯﾎﾟ", {"一歩"}},
      {"ﾋﾄｯ", {}},
      // 夕 ﾕ from the names, not from the note; three parts.
      {"ﾕｶﾉ", {"由花乃", "由伽乃", "由佳乃", "夕花乃", "夕伽乃", "夕佳乃"}},
      // The same kanji twice is written with 々; the real name comes once.
      {"ﾅﾅ", {"菜々*"}},
      // 明良 is read ｱ+ｷﾗ and ｱｷ+ﾗ: it comes once.
      {"ｱｷﾗ", {"明良"}},
      // At the bar: 歩 ｱﾕ weighs 5 in girls' names and composes (beside 明+由, 明+夕); 一 ｶｽﾞ
      // weighs 4, the weight of one name of today, and does not.
      {"ｱﾕ", {"歩", "明由", "明夕"}},
      {"ｶｽﾞ", {}},
      // 田 of the family name composes nothing; 結田 has a kanji of no dictionary.
      {"ﾕﾀ", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> all = All(c.reading);
    std::vector<std::string> expected = c.writings;
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected) << c.reading;
  }
  // Another family's name may hold 田.
  EXPECT_EQ(Texts(Gather("ﾕﾀ", 2, true, {"佐", "藤", ""}).good),
            (std::vector<std::string>{"由田", "夕田"}));
  const WritingList nana = Gather("ﾅﾅ");
  ASSERT_EQ(nana.others.size(), 1u);
  EXPECT_EQ(nana.others[0].strokes, (std::array<int, 3>{11, 11, 0}));
  EXPECT_EQ(nana.others[0].ids[1], kRepeatId);
  // 成 ｾｲ is a boys' pair (60 to 20), 歩 ﾎ has 20 boys' names: for a boy 一歩 and 一成 stay.
  EXPECT_EQ(All("ｲｯｾｲ", 1), (std::vector<std::string>{"一成"}));
  // 菜 ﾅ is a girls' pair: a boy gets the real name only, as a girl's name.
  EXPECT_EQ(All("ﾅﾅ", 1), (std::vector<std::string>{"菜々*"}));
}

TEST_F(WritingsTest, OrdersRealNamesOfTodayThenRealNamesThenTheOtherSexThenComposedByNaturalness) {
  // Figures for a girl (a pair of one kana counts a quarter): 由 ﾕ 75, 夕 ﾕ 6, 優 ﾕ 25,
  // 花 ｶ 100, 佳 ｶ 37, 伽 ｶﾞ 7.  Real: 由花 of today (75), 由佳 (37), 優花 (25), then the
  // boy's 夕花; composed: 由伽 (7) before 夕伽 and 夕佳 (6, in the order found).
  const WritingList girl = Gather("ﾕｶ", 2, true);
  EXPECT_EQ(Texts(girl.good),
            (std::vector<std::string>{"由花*", "由佳*", "優花*", "夕花*", "由伽", "夕伽", "夕佳"}));
  ASSERT_EQ(girl.good.size(), 7u);
  EXPECT_TRUE(girl.good[0].today);
  EXPECT_FALSE(girl.good[1].today);
  EXPECT_FALSE(girl.good[2].otherSex);
  EXPECT_TRUE(girl.good[3].otherSex);
  EXPECT_EQ(girl.good[3].sex, NameSex::kBoy);
  EXPECT_EQ(girl.good[0].figure, 75);
  EXPECT_EQ(girl.good[4].figure, 7);
  EXPECT_EQ(girl.goodReal, 4);  // 結花 has a kanji of no dictionary
  EXPECT_EQ(girl.goodCount, 7);
  EXPECT_EQ(girl.good[2].strokes[0], 17);  // 優 from the other dictionary

  // For a boy: 由佳 (either) and his 夕花, by the boys' figures (由佳 2, 夕花 1); then the
  // girls' names, 由花 of today first; nothing composed (由 ﾕ is a girls' pair, 夕 ﾕ rare).
  const WritingList boy = Gather("ﾕｶ", 1, true);
  EXPECT_EQ(Texts(boy.good), (std::vector<std::string>{"由佳*", "夕花*", "由花*", "優花*"}));

  // With the table of the fixture, the writings with four good sums come first, each part
  // in the same order: (5,7) 由花 and 由伽 are good, the rest is not.
  const WritingList rated = Gather("ﾕｶ", 2);
  EXPECT_EQ(Texts(rated.good), (std::vector<std::string>{"由花*", "由伽"}));
  EXPECT_EQ(Texts(rated.others),
            (std::vector<std::string>{"由佳*", "優花*", "夕花*", "夕伽", "夕佳"}));
  EXPECT_EQ(rated.otherReal, 3);
}

TEST(WritingsOrderTest, ThePatternOrdersOnlyWritingsOfEqualNaturalness) {
  // Family 山田; (5,6) is ◎◎◎◎, (5,7) ○◎○○.  安衣 and 安伊 are as natural (25); 安以
  // less (10) though its marks are better than 安衣's.
  const std::vector<KanjiEntry> dictionary = {Entry("安", 5, {"ｱﾝ"}), Entry("衣", 7, {"ｲ"}),
                                              Entry("伊", 6, {"ｲ"}), Entry("以", 6, {"ｲ"})};
  const NamesFile file = NamesFile::FromBytes(
      "NAMAE.DAT",
      EncodeLines({"\"NAMAE\",2,4,0", "\"安\",100,0,100,1,0,\"ｱ\",0,100",
                   "\"衣\",100,0,100,1,0,\"ｲ\",0,100", "\"伊\",100,0,100,1,0,\"ｲ\",0,100",
                   "\"以\",40,0,40,1,0,\"ｲ\",0,40"}));
  const KanjiCatalogue catalogue =
      KanjiCatalogue::FromDictionaries({{"辞書", dictionary}}, 1, file, 2);
  const Settings settings = FixtureSettings();
  const ConditionTable table = FixtureTable();
  const WritingRater rater(table, settings);
  WritingQuery query;
  query.sex = 2;
  const WritingList list = GatherWritings("ｱｲ", query, catalogue, file, rater);
  EXPECT_EQ(Texts(list.good), (std::vector<std::string>{"安伊", "安衣", "安以"}));
  EXPECT_LT(list.good[0].pattern, list.good[1].pattern);
}

TEST(WritingsOrderTest, ThreeKanjiOfOneKanaEachCountLessThanTheirPairs) {
  // For a boy, figures of one-kana pairs a quarter of their names: 三 ﾐ 25, 美 ﾐ 20, 七 ﾅ 10,
  // 奈 ﾅ 15, 十 ﾄ 8, 斗 ﾄ 50, 戸 ﾄ 6; 南 ﾐﾅ 30.  三七十 (least pair 10) would stand
  // before 南十 (8) and 美奈斗 (15) before 南戸 (6); as three kanji of one kana each they
  // count a quarter again.
  const std::vector<KanjiEntry> dictionary = {
      Entry("三", 3, {"ﾐ"}), Entry("美", 9, {"ﾐ"}), Entry("七", 2, {"ﾅ"}), Entry("奈", 8, {"ﾅ"}),
      Entry("十", 2, {"ﾄ"}), Entry("斗", 4, {"ﾄ"}), Entry("戸", 4, {"ﾄ"}), Entry("南", 9, {"ﾐﾅ"})};
  const NamesFile file = NamesFile::FromBytes(
      "NAMAE.DAT",
      EncodeLines({"\"NAMAE\",2,8,1", "\"三\",100,100,0,1,0,\"ﾐ\",100,0",
                   "\"美\",80,80,0,1,0,\"ﾐ\",80,0", "\"七\",40,40,0,1,0,\"ﾅ\",40,0",
                   "\"奈\",60,60,0,1,0,\"ﾅ\",60,0", "\"十\",32,32,0,1,0,\"ﾄ\",32,0",
                   "\"斗\",200,200,0,1,0,\"ﾄ\",200,0", "\"戸\",24,24,0,1,0,\"ﾄ\",24,0",
                   "\"南\",30,30,0,1,0,\"ﾐﾅ\",30,0", "\"ﾐﾅﾄ\",\"三七十\",1,0,\"南十\",1,0"}));
  const WritingList list = GatherAllVeryGood(dictionary, file, "ﾐﾅﾄ", 1);
  const std::vector<std::string> texts = Texts(list.good);
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
            (std::vector<std::string>{"南十*", "三七十*", "南斗", "南戸"}));
  EXPECT_EQ(list.good[1].figure, 10 / kOneKanaWeight);
  for (std::size_t i = 4; i < list.good.size(); ++i) {
    EXPECT_EQ(list.good[i].length, 3) << texts[i];
    EXPECT_LE(list.good[i].figure, 15 / kOneKanaWeight) << texts[i];
  }
  const auto bina = std::find(texts.begin(), texts.end(), "美奈斗");
  ASSERT_NE(bina, texts.end());
  EXPECT_EQ(list.good[static_cast<std::size_t>(bina - texts.begin())].figure, 15 / kOneKanaWeight);
}

TEST_F(WritingsTest, TheGoodWritingsAreThoseWhoseStrokesMenu2sSearchFinds) {
  const SearchResult search = SearchGoodCombinations(
      table_, settings_.familyStrokes, settings_.familyLength, 2, settings_.conditions, nullptr);
  const std::set<Combination> found(search.combinations.begin(), search.combinations.end());
  int good = 0;
  for (const char* reading : {"ﾕｶ", "ﾊﾙｶ", "ｲｯｾｲ", "ﾅﾅ"}) {
    const WritingList list = Gather(reading);
    for (const Writing& w : list.good) {
      EXPECT_TRUE(found.count(w.strokes)) << w.Text();
      EXPECT_EQ(RatingLineText(table_, w.sums).find("▲"), std::string::npos);
      ++good;
    }
    for (const Writing& w : list.others) {
      if (w.length == 2) {
        EXPECT_FALSE(found.count(w.strokes)) << w.Text();
      }
    }
  }
  EXPECT_GT(good, 0);
}

TEST(WritingsWithoutNamesTest, ComposeFromTheDictionaryReadingsOfKanjiAllowedInNames) {
  // No names file: the readings of the entries, the note's name readings included, of the
  // kanji whose entries carry a status; 綺 has none.
  const NamesFile none;
  const WritingList list = GatherAllVeryGood(kInUse, none, "ﾕｶ", 2);
  std::vector<std::string> all = Texts(list.good);
  std::sort(all.begin(), all.end());
  std::vector<std::string> expected = {"由瓜", "由花", "由伽", "由我", "由佳", "由禍",
                                       "夕瓜", "夕花", "夕伽", "夕我", "夕佳", "夕禍"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(all, expected);
  // The first reading of an entry comes before the name reading of a note.
  EXPECT_EQ(list.good.front().kanji[0], "由");
  EXPECT_EQ(list.good.back().kanji[0], "夕");
}

TEST(WritingsLimitTest, KeepsTheRowsAskedForInOrderAndCountsTheRest) {
  std::vector<KanjiEntry> dictionary;
  std::vector<std::string> names = {"\"NAMAE\",2,60,0"};
  auto use = [](int k) { return kLeastNamesOfAPair + (k * 37) % 61; };
  for (int i = 0; i < 60; ++i) {
    const std::string kanji = SjisToUtf8(std::string{'\x88', static_cast<char>(0x9F + i)});
    const std::string reading = i < 30 ? "ｱｱ" : "ｲｲ";
    dictionary.push_back(Entry(kanji, 1 + i % 10, {reading}));
    names.push_back("\"" + kanji + "\",100,0,100,1,0,\"" + reading + "\",0," +
                    std::to_string(use(i)));
  }
  const NamesFile file = NamesFile::FromBytes("NAMAE.DAT", EncodeLines(names));
  // ｱｱ|ｲｲ gives 30 x 30 writings, all ◎◎◎◎ (sums up to 40).
  const WritingList list = GatherAllVeryGood(dictionary, file, "ｱｱｲｲ", 2);
  EXPECT_EQ(list.goodCount, 900);
  ASSERT_EQ(list.good.size(), 676u);
  // The same rows as ordering all 900 at once: more natural first, then in the order found
  // (first kanji of ｱｱ, then of ｲｲ, in dictionary order).
  std::vector<std::pair<int, int>> order;  // (-figure, found)
  for (int a = 0; a < 30; ++a) {
    for (int b = 30; b < 60; ++b) order.emplace_back(-std::min(use(a), use(b)), a * 30 + (b - 30));
  }
  std::sort(order.begin(), order.end());
  for (std::size_t i = 0; i < list.good.size(); ++i) {
    const int a = order[i].second / 30, b = 30 + order[i].second % 30;
    EXPECT_EQ(list.good[i].Text(), dictionary[a].kanji + dictionary[b].kanji) << i;
  }

  // Three parts: ｱｱ|ｱｱ|ｲｲ, 27000 writings; the same kanji twice is 々.  Asked for 1000
  // rows, the gathering keeps 1000, in the same order as all of them sorted.
  const KanjiCatalogue catalogue =
      KanjiCatalogue::FromDictionaries({{"辞書", dictionary}}, 1, file, 2);
  const ConditionTable table = AllVeryGood();
  const Settings settings = FixtureSettings();
  const WritingRater rater(table, settings);
  WritingQuery query;
  query.sex = 2;
  query.rows = 1000;
  const WritingList three = GatherWritings("ｱｱｱｱｲｲ", query, catalogue, file, rater);
  EXPECT_EQ(three.goodCount, 27000);
  std::vector<std::pair<int, int>> order3;
  for (int a = 0; a < 30; ++a) {
    for (int b = 0; b < 30; ++b) {
      for (int c = 30; c < 60; ++c) {
        order3.emplace_back(-std::min({use(a), use(b), use(c)}), (a * 30 + b) * 30 + c - 30);
      }
    }
  }
  std::sort(order3.begin(), order3.end());
  ASSERT_EQ(three.good.size(), 1000u);
  for (std::size_t i = 0; i < three.good.size(); ++i) {
    const int a = order3[i].second / 900, b = order3[i].second / 30 % 30,
              c = 30 + order3[i].second % 30;
    EXPECT_EQ(three.good[i].Text(), dictionary[a].kanji +
                                        (b == a ? std::string("々") : dictionary[b].kanji) +
                                        dictionary[c].kanji)
        << i;
  }
}

TEST(KanjiReadingsTest, TheSixReadingsAndTheNameReadingsOfTheNoteEachOnce) {
  const KanjiEntry e = Entry("真", 10, {"ｼﾝ", "ﾏ", "ﾏ", "", "ﾏｻ"}, "}眞他の名のり：ﾀﾀﾞ ﾓ　ﾏｺ");
  EXPECT_EQ(KanjiReadings(e), (std::vector<std::string>{"ｼﾝ", "ﾏ", "ﾏｻ", "ﾀﾀﾞ", "ﾓ", "ﾏｺ"}));
  EXPECT_EQ(KanjiReadings(Entry("希", 7, {"ｷ"}, ">望みの希")), (std::vector<std::string>{"ｷ"}));
}

}  // namespace
}  // namespace km
