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

// The writings of the reading over the dictionary and names file, with every sum from 1 to
// 40 very good: any writing of few strokes is ◎◎◎◎, so the list shows the order within one
// pattern.
WritingList GatherAllVeryGood(const std::vector<KanjiEntry>& dictionary, const NamesFile& file,
                              const std::string& reading, int sex) {
  const KanjiCatalogue catalogue =
      KanjiCatalogue::FromDictionaries({{"辞書", dictionary}}, 1, file);
  ConditionTable table;
  std::vector<int> all;
  for (int n = 1; n <= 40; ++n) all.push_back(n);
  for (int sum = 0; sum < 4; ++sum) table.SetNumbers(CategoryIndex(sum, RatingClass::kA), all);
  const Settings settings = FixtureSettings();
  const WritingRater rater(table, settings);
  return GatherWritings(reading, sex, catalogue, file, rater);
}

const std::vector<KanjiEntry> kInUse = {
    Entry("由", 5, {"ﾕ", "ﾖｼ"}),  Entry("瓜", 6, {"ｶ", "ｳﾘ"}),
    Entry("花", 7, {"ｶ", "ﾊﾅ"}),  Entry("伽", 7, {"ｶﾞ"}),
    Entry("我", 7, {"ｶﾞ", "ﾜﾚ"}), Entry("夕", 3, {"ｾｷ"}, ">他の名のり：ﾕ ﾕｳﾍﾞ"),
    Entry("佳", 8, {"ｶ", "ｹｲ"}),  Entry("春", 9, {"ｼｭﾝ", "ﾊﾙ"}),
    Entry("菜", 11, {"ｻｲ", "ﾅ"}), Entry("一", 1, {"ｲﾁ", "ﾋﾄ"}),
    Entry("成", 6, {"ｾｲ", "ﾅﾙ"}), Entry("乃", 2, {"ﾉ"}),
    Entry("明", 8, {"ｱ", "ｱｷ"}),  Entry("良", 7, {"ｷﾗ", "ﾗ"}),
    Entry("歩", 8, {"ﾎ", "ｱﾙ"}),
};
const std::vector<KanjiEntry> kOther = {Entry("由", 9, {"ﾕｳ"}), Entry("優", 17, {"ﾕｳ", "ﾕ"})};

const std::vector<std::string> kNames = {
    "\"NAMAE\",6,3",     "\"由\",500",
    "\"花\",300",        "\"優\",200",
    "\"佳\",100",        "\"我\",50",
    "\"伽\",5",          "\"ﾕｶ\",\"由花\",2,\"優花\",2,\"夕花\",1,\"由佳\",0,\"結花\",2",
    "\"ﾅﾅ\",\"菜々\",2", "\"ﾕｳ\",\"優\",0",
};

class WritingsTest : public ::testing::Test {
 protected:
  WritingsTest()
      : names_(NamesFile::FromBytes("NAMAE.DAT", EncodeLines(kNames))),
        catalogue_(KanjiCatalogue::FromDictionaries({{"テスト辞書", kInUse}, {"副辞書", kOther}}, 1,
                                                    names_)),
        settings_(FixtureSettings()),
        table_(FixtureTable()),
        rater_(table_, settings_) {}

  WritingList Gather(const std::string& reading, int sex = 2) const {
    return GatherWritings(reading, sex, catalogue_, names_, rater_);
  }
  // Every writing of the reading: "text" for a composed one, "text:tag" for a real one.
  std::vector<std::string> All(const std::string& reading, int sex = 2) const {
    const WritingList list = Gather(reading, sex);
    std::vector<std::string> all;
    for (const auto* part : {&list.good, &list.others}) {
      for (const Writing& w : *part) {
        all.push_back(w.Text() + (w.real ? ":" + std::to_string(static_cast<int>(w.sex)) : ""));
      }
    }
    return all;
  }

  NamesFile names_;
  KanjiCatalogue catalogue_;
  Settings settings_;
  ConditionTable table_;
  WritingRater rater_;
};

TEST_F(WritingsTest, ComposesTheReadingFromOneToThreeKanjiReadingsWithTheSoundChanges) {
  struct Case {
    std::string reading;
    std::vector<std::string> writings;  // in list order
  };
  const std::vector<Case> cases = {
      // ｶ after the first part is also ｶﾞ, and ｶﾞ also ｶ.
      {"ﾊﾙｶ", {"春瓜", "春伽", "春我", "春花", "春佳"}},
      {"ﾊﾙｶﾞ", {"春瓜", "春伽", "春我", "春花", "春佳"}},
      // The first part keeps its sound: no kanji reads ｶ where ｶﾞ stands first.
      {"ｶﾞﾉ", {"伽乃", "我乃"}},
      // ｲﾁ becomes ｲｯ before another part, never at the end.
      {"ｲｯｾｲ", {"一成"}},
      {"ｲｯﾎﾟ", {"一歩"}},  // and ﾎ also ﾎﾟ
      {"ﾋﾄｯ", {}},
      // Name readings of the note count; three parts.
      {"ﾕｶﾉ",
       {"由瓜乃", "由伽乃", "由我乃", "由花乃", "由佳乃", "夕瓜乃", "夕伽乃", "夕我乃", "夕花乃",
        "夕佳乃"}},
      // The same kanji twice is written with 々; the real name comes once.
      {"ﾅﾅ", {"菜々:2"}},
      // 明良 is read ｱ+ｷﾗ and ｱｷ+ﾗ: it comes once.
      {"ｱｷﾗ", {"明良"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> all = All(c.reading);
    std::vector<std::string> expected = c.writings;
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected) << c.reading;
  }
  const WritingList nana = Gather("ﾅﾅ");
  ASSERT_EQ(nana.others.size(), 1u);
  EXPECT_EQ(nana.others[0].strokes, (std::array<int, 3>{11, 11, 0}));
  EXPECT_EQ(nana.others[0].ids[1], kRepeatId);
}

TEST_F(WritingsTest, OrdersByPatternThenRealNamesThenCommonness) {
  const WritingList girl = Gather("ﾕｶ", 2);
  std::vector<std::string> good, others;
  for (const Writing& w : girl.good) good.push_back(w.Text() + (w.real ? "*" : ""));
  for (const Writing& w : girl.others) others.push_back(w.Text() + (w.real ? "*" : ""));
  // 由瓜 (5,6) ◎◎◎◎ first; then (5,7) ○◎○○: the real 由花, then 由我 (50) before 由伽 (5).
  EXPECT_EQ(good, (std::vector<std::string>{"由瓜", "由花*", "由我", "由伽"}));
  // Real names first, the more common first (優花: 200, 由佳: 100); 結花 has a kanji of no
  // dictionary and is left out; 優 comes from the other dictionary with its 17 strokes.
  ASSERT_GE(others.size(), 2u);
  EXPECT_EQ(others[0], "優花*");
  EXPECT_EQ(others[1], "由佳*");
  EXPECT_EQ(girl.others[0].strokes[0], 17);
  EXPECT_EQ(girl.goodCount, 4);
  EXPECT_EQ(girl.otherCount, static_cast<int>(girl.others.size()));
  EXPECT_EQ(std::count(others.begin(), others.end(), "夕花*"), 0);  // a boy's name

  const WritingList boy = Gather("ﾕｶ", 1);
  std::vector<std::string> boyAll;
  for (const auto* part : {&boy.good, &boy.others}) {
    for (const Writing& w : *part) boyAll.push_back(w.Text() + (w.real ? "*" : ""));
  }
  // For a boy 由花 is only composed, and 夕花 is his real name.
  EXPECT_EQ(boyAll[1], "由花");
  EXPECT_NE(std::find(boyAll.begin(), boyAll.end(), "夕花*"), boyAll.end());
  EXPECT_EQ(std::find(boyAll.begin(), boyAll.end(), "優花*"), boyAll.end());
}

TEST_F(WritingsTest, TheGoodWritingsAreThoseWhoseStrokesMenu2sSearchFinds) {
  const SearchResult search = SearchGoodCombinations(
      table_, settings_.familyStrokes, settings_.familyLength, 2, settings_.conditions, nullptr);
  const std::set<Combination> found(search.combinations.begin(), search.combinations.end());
  for (const char* reading : {"ﾕｶ", "ﾊﾙｶ", "ｲｯｾｲ", "ﾅﾅ"}) {
    const WritingList list = Gather(reading);
    for (const Writing& w : list.good) {
      EXPECT_TRUE(found.count(w.strokes)) << w.Text();
      EXPECT_EQ(RatingLineText(table_, w.sums).find("▲"), std::string::npos);
    }
    for (const Writing& w : list.others) {
      if (w.length == 2) {
        EXPECT_FALSE(found.count(w.strokes)) << w.Text();
      }
    }
  }
}

TEST(WritingsLimitTest, KeepsTheFirst676InOrderAndCountsTheRest) {
  std::vector<KanjiEntry> dictionary;
  std::vector<std::string> names = {"\"NAMAE\",60,0"};
  for (int i = 0; i < 60; ++i) {
    const std::string kanji = SjisToUtf8(std::string{'\x88', static_cast<char>(0x9F + i)});
    dictionary.push_back(Entry(kanji, 1 + i % 10, {i < 30 ? "ｱ" : "ｲ"}));
    names.push_back("\"" + kanji + "\"," + std::to_string((i * 37) % 61));
  }
  const NamesFile file = NamesFile::FromBytes("NAMAE.DAT", EncodeLines(names));
  // ｱ|ｲ gives 30 x 30, and ｱｲ|... nothing else: 900 writings, all ◎◎◎◎ (sums up to 40).
  const WritingList list = GatherAllVeryGood(dictionary, file, "ｱｲ", 1);
  EXPECT_EQ(list.goodCount, 900);
  ASSERT_EQ(list.good.size(), 676u);
  // The same rows as ordering all 900 at once: more common first, then in the order found
  // (first kanji of ｱ, then of ｲ, in dictionary order).
  std::vector<std::pair<int, int>> order;  // (-commonness, found)
  for (int a = 0; a < 30; ++a) {
    for (int b = 30; b < 60; ++b) {
      order.emplace_back(-std::min((a * 37) % 61, (b * 37) % 61), a * 30 + (b - 30));
    }
  }
  std::sort(order.begin(), order.end());
  for (std::size_t i = 0; i < list.good.size(); ++i) {
    const int a = order[i].second / 30, b = 30 + order[i].second % 30;
    EXPECT_EQ(list.good[i].Text(), dictionary[a].kanji + dictionary[b].kanji) << i;
  }

  // Three parts: ｱ|ｱ|ｲ, 27000 writings; the same kanji twice is 々 (used 0 times here).
  const WritingList three = GatherAllVeryGood(dictionary, file, "ｱｱｲ", 1);
  EXPECT_EQ(three.goodCount, 27000);
  auto use = [](int k) { return (k * 37) % 61; };
  std::vector<std::pair<int, int>> order3;
  for (int a = 0; a < 30; ++a) {
    for (int b = 0; b < 30; ++b) {
      for (int c = 30; c < 60; ++c) {
        order3.emplace_back(-std::min({use(a), b == a ? 0 : use(b), use(c)}),
                            (a * 30 + b) * 30 + c - 30);
      }
    }
  }
  std::sort(order3.begin(), order3.end());
  ASSERT_EQ(three.good.size(), 676u);
  for (std::size_t i = 0; i < three.good.size(); ++i) {
    const int a = order3[i].second / 900, b = order3[i].second / 30 % 30,
              c = 30 + order3[i].second % 30;
    EXPECT_EQ(three.good[i].Text(), dictionary[a].kanji +
                                        (b == a ? std::string("々") : dictionary[b].kanji) +
                                        dictionary[c].kanji)
        << i;
  }
}

TEST(WritingsOrderTest, ComposedWritingsGoByTheirLeastUsualReadingThenByUse) {
  const std::vector<KanjiEntry> dictionary = {
      Entry("夕", 3, {"ｾｷ", "ﾕｳ"}, ">他の名のり：ﾕ"),
      Entry("由", 5, {"ﾕ", "ﾕｳ"}),
      Entry("優", 17, {"ﾕｳ", "ﾕ"}),
      Entry("衣", 6, {"ｲ", "ｴ"}),
      Entry("十", 2, {"ｼﾞｭｳ", "ﾄｵ"}, ">他の名のり：ｲ ﾐﾂ"),
      Entry("唯", 11, {"ﾕｲ", "ｲ"}),
      Entry("結", 12, {"ｹﾂ", "ﾕｲ"}),
      Entry("維", 14, {"ｲ"}),  // in 3 given names: almost none
  };
  const NamesFile file = NamesFile::FromBytes(
      "NAMAE.DAT",
      EncodeLines({"\"NAMAE\",8,1", "\"夕\",900", "\"由\",100", "\"優\",500", "\"衣\",200",
                   "\"十\",1000", "\"唯\",600", "\"結\",400", "\"維\",3", "\"ﾕｲ\",\"唯\",2"}));
  const WritingList list = GatherAllVeryGood(dictionary, file, "ﾕｲ", 2);
  std::vector<std::string> order;
  for (const Writing& w : list.good) order.push_back(w.Text() + (w.real ? "*" : ""));
  // The real name; the writings of first readings only (由衣); those whose least usual part
  // is read by a second reading (優 ﾕ, 唯 ｲ, 結 ﾕｲ), more used first; last those with a
  // name reading of the note (夕 ﾕ, 十 ｲ) or with a kanji almost no name uses (維), more used
  // first.
  EXPECT_EQ(order,
            (std::vector<std::string>{"唯*", "由衣", "優唯", "結", "優衣", "由唯", "夕十", "夕唯",
                                      "優十", "夕衣", "由十", "夕維", "由維", "優維"}));
  EXPECT_TRUE(list.others.empty());
}

TEST(KanjiReadingsTest, TheSixReadingsAndTheNameReadingsOfTheNoteEachOnce) {
  const KanjiEntry e = Entry("真", 10, {"ｼﾝ", "ﾏ", "ﾏ", "", "ﾏｻ"}, "}眞他の名のり：ﾀﾀﾞ ﾓ　ﾏｺ");
  EXPECT_EQ(KanjiReadings(e), (std::vector<std::string>{"ｼﾝ", "ﾏ", "ﾏｻ", "ﾀﾀﾞ", "ﾓ", "ﾏｺ"}));
  EXPECT_EQ(KanjiReadings(Entry("希", 7, {"ｷ"}, ">望みの希")), (std::vector<std::string>{"ｷ"}));
}

}  // namespace
}  // namespace km
