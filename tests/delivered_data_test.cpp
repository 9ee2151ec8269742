// The delivered files of data/ load with the suite's own readers and keep its limits.
#include <gtest/gtest.h>

#include <filesystem>

#include "candidates/candidate_table.h"
#include "console/test_support.h"
#include "dictionary/dictionary.h"
#include "evaluation/condition_table.h"
#include "readings/kanji_catalogue.h"
#include "readings/names_file.h"
#include "readings/writings.h"
#include "settings/settings.h"
#include "shell/handover.h"

namespace km {
namespace {

namespace fs = std::filesystem;

// Each test works on a copy of data/ as its current directory.
class DeliveredDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recursive copy puts the contents of data/ straight into the existing work directory, not
    // in a subfolder, so bare names such as "2.RND" resolve there and the source tree stays
    // untouched.
    fs::copy(fs::path(KM_SOURCE_DIR) / "data", work_.path(), fs::copy_options::recursive);
  }
  // gtest builds a new fixture object for each test, so the directory exists before SetUp copies
  // into it and no test sees files changed by another.
  test::TempWorkDir work_;
};

TEST_F(DeliveredDataTest, SettingsLoadForBothSexes) {
  for (int sex : {1, 2}) {
    Settings s;
    s.sex = sex;
    // The surname has to be set before the load, because the stroke counts expected below (3 for
    // 山, 5 for 田) belong to it. The third slot stays empty and familyLength says that two are in
    // use.
    s.familyName = {"山", "田", ""};
    s.familyLength = 2;
    LoadAllSettings(s);
    EXPECT_EQ(s.conditions.reductionNumber, 80);
    EXPECT_FALSE(s.dictionaryList.empty());
    EXPECT_EQ(s.conditions.dictionaryCount, static_cast<int>(s.dictionaryList.size()));
    EXPECT_EQ(s.sumNames, (std::array<std::string, 4>{"総格", "人格", "外格", "地格"}));
    EXPECT_EQ(s.familyStrokes[0], 3);
    EXPECT_EQ(s.familyStrokes[1], 5);
    // A fatal check, since the next line indexes the list.
    ASSERT_GE(s.conditionTableList.size(), 2u);
    EXPECT_EQ(s.conditionTableList[0].name, "テスト用");
    // The table in use is one of the list, its suffix made from its position.
    bool listed = false;
    for (std::size_t i = 0; i < s.conditionTableList.size(); ++i) {
      // Name and suffix must match on the same entry. Positions count from 1, so the entry at i =
      // 0 is compared with ConditionTableSuffix(1).
      listed = listed ||
               (s.conditionTableList[i].name == s.conditions.conditionTableName &&
                ConditionTableSuffix(static_cast<int>(i + 1)) == s.conditions.conditionTableFile);
    }
    EXPECT_TRUE(listed);
  }
  EXPECT_EQ(LoadSex(), 1);
  EXPECT_EQ(ReadInstruction(), 0);
  const RegisteredNames names = ReadRegisteredNames();
  EXPECT_TRUE(names.first.empty() && names.second.empty());
  EXPECT_EQ(ReadCandidates(1).candidates.size(), 0u);
  EXPECT_EQ(ReadCandidates(2).candidates.size(), 0u);
}

TEST_F(DeliveredDataTest, EveryDictionaryReadsWholeWithinTheLimits) {
  const std::vector<std::string> list = LoadDictionaryList();
  // Without this stop an empty list would skip the loop and pass with nothing checked.
  ASSERT_FALSE(list.empty());
  for (const std::string& name : list) {
    const std::string file = name + ".DAT";
    const DictionaryCounts counts = CountKanjiByStroke(file);  // throws on a malformed record
    EXPECT_LE(counts.records, kMaxDictionaryRecords) << name;
    EXPECT_GT(counts.KanjiCount(), 0) << name;
    for (int kind = 1; kind <= 4; ++kind) {
      int total = 0;
      for (int stroke = 1; stroke <= kMaxStrokeCount; ++stroke) {
        EXPECT_LE(counts.counts.Count(stroke, kind), kMaxKanjiPerStroke) << name << kind;
        total += counts.counts.Count(stroke, kind);
        // The stroke count comes last here but first in Count(stroke, kind). Both are ints, so a
        // swap would compile unnoticed.
        EXPECT_NO_THROW(ListKanjiOfStroke(file, kind, stroke)) << name << kind << stroke;
      }
      // Each kanji has one stroke count under each of the four kinds, so it adds one to every
      // kind's total: 10, 10, 21, 10 is four different tallies but still one kanji in each.
      EXPECT_EQ(total, counts.KanjiCount()) << name << " kind " << kind;
    }
    const DictionaryHeader header = ReadDictionaryHeader(file);
    EXPECT_EQ(header.sumNames[0], "総格");
    for (const std::string& kindName : header.strokeKindNames) EXPECT_FALSE(kindName.empty());
  }
}

TEST_F(DeliveredDataTest, ConditionTablesRateAsDelivered) {
  const ConditionTable sample = LoadConditionTable("2.RND");
  // 1 and 81 are 吉, 6 半吉, 2 neither: ◎, ○ and ▲ for every sum.
  for (int sum = 0; sum < 4; ++sum) {
    EXPECT_EQ(RateSum(sample, sum, 1), RatingClass::kA);
    EXPECT_EQ(RateSum(sample, sum, 81), RatingClass::kA);
    EXPECT_EQ(RateSum(sample, sum, 6), RatingClass::kB);
    EXPECT_EQ(RateSum(sample, sum, 2), RatingClass::kC);
  }
  const ConditionTable test = LoadConditionTable("1.RND");
  for (int sum = 0; sum < 4; ++sum) {
    // Only a missing rating fails here; the classes themselves are left open.
    for (int n = 1; n <= 80; ++n) EXPECT_NE(RateSum(test, sum, n), RatingClass::kNone) << n;
  }
}

TEST_F(DeliveredDataTest, TheNamesFileLoadsAndItsNamesReachTheListOfMenu1) {
  const NamesFile names = NamesFile::Load();  // throws on a malformed line
  names.CheckEveryLine();
  EXPECT_GT(names.ReadingCount(), 1000u);
  ASSERT_FALSE(names.Writings("ﾕﾘﾅ").empty());
  // What names do with a kanji, for boys and girls.
  const KanjiFacts* ta = names.Kanji("太");
  const KanjiFacts* na = names.Kanji("菜");
  // Both pointers are checked fatally because the lines below dereference them.
  ASSERT_NE(ta, nullptr);
  ASSERT_NE(na, nullptr);
  EXPECT_TRUE(ta->legal);
  EXPECT_FALSE(ta->avoided);
  // The margin is strict: with 10 girls, 20 boys would fail and 21 pass.
  EXPECT_GT(ta->boys, 2 * ta->girls);
  EXPECT_GT(na->girls, 2 * na->boys);
  ASSERT_FALSE(ta->readings.empty());
  EXPECT_EQ(ta->readings[0].reading, "ﾀ");
  for (int sex : {1, 2}) {
    Settings s;
    s.sex = sex;
    s.familyName = {"山", "田", ""};
    s.familyLength = 2;
    LoadAllSettings(s);
    // The file name comes from the loaded settings, so LoadAllSettings must run first.
    const ConditionTable table = LoadConditionTable(s.conditions.conditionTableFile);
    const KanjiCatalogue catalogue = KanjiCatalogue::Load(s, names);
    const WritingRater rater(table, s);
    WritingQuery query;
    query.sex = sex;
    query.family = s.familyName;
    const WritingList list = GatherWritings("ﾕﾘﾅ", query, catalogue, names, rater);
    int real = 0;
    // Pointers let one loop apply the same check to both lists without copying them.
    for (const auto* part : {&list.good, &list.others}) {
      for (const Writing& w : *part) {
        if (!w.real || w.otherSex) continue;
        ++real;
        // Asserting "not the opposite sex" instead of an exact value lets through any other value
        // of NameSex.
        EXPECT_NE(w.sex, sex == 1 ? NameSex::kGirl : NameSex::kBoy) << w.Text();
      }
    }
    // ユリナ is a girl's name: many real writings for a girl, hardly any for a boy.
    if (sex == 2) {
      EXPECT_GT(real, 20);
    }
    // Strictly greater, so the counts must also cover writings skipped above: 21 real ones need a
    // sum of at least 22.
    EXPECT_GT(list.goodCount + list.otherCount, real);
  }
}

}  // namespace
}  // namespace km
