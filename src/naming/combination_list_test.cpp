/*
 * Checks the examined-combinations records down to their bytes, the marks loaded from them, the
 * pattern labels, the rows of the list screen and the order of the fixed combinations. The
 * expected bytes are mostly spelled out with Le16, so a change of record layout shows here even
 * when writer and reader change together. Tests that touch files work in a temporary directory.
 * MarkExamined takes no path, so its test makes the directory first and then reads the file by its
 * bare name.
 */
#include "naming/combination_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/test_support.h"
#include "naming/menu2.h"
#include "naming/naming_test_support.h"

namespace km {
namespace {

// A file path in a fresh temporary (work) directory, removed at the end.
class TempFile {
 public:
  explicit TempFile(const std::string& name) : path_((dir_.path() / name).string()) {}
  const std::string& path() const { return path_; }
  std::string Bytes() const { return test::GetBytes(path_); }
  void Write(const std::string& bytes) const { test::PutBytes(path_, bytes); }

 private:
  test::TempWorkDir dir_;  // before path_, which is made from it
  std::string path_;
};

// The low byte comes first: 17576 is 0x44A8 and gives the bytes A8 44.
std::string Le16(int v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

// Within each call the three digits differ, so two swapped arguments would change the name.
TEST(ExaminedFileTest, NameCarriesLengthSexAndStrokeKind) {
  EXPECT_EQ(ExaminedFileName(3, 1, 2), "KS312.RND");
  EXPECT_EQ(ExaminedFileName(1, 2, 4), "KS124.RND");
}

// The product alone cannot tell 4 x 6 from 6 x 4, both 24; the first stroke count in the second
// field does.
TEST(ExaminedFileTest, RecordsIdentifyTheCombinationPerNameLength) {
  EXPECT_EQ(ExaminedRecord(1, {7, 0, 0}), Le16(7));
  EXPECT_EQ(ExaminedRecord(2, {4, 6, 0}), Le16(24) + Le16(4));
  EXPECT_EQ(ExaminedRecord(2, {6, 4, 0}), Le16(24) + Le16(6));
  // The largest product, 26 x 26 x 26, still fits the 16-bit field.
  EXPECT_EQ(ExaminedRecord(3, {26, 26, 26}), Le16(17576) + Le16(26) + Le16(26));
}

TEST(ExaminedFileTest, MissingFileIsCreatedEmptyAndGivesNoMarks) {
  TempFile file("KS211.RND");
  // The number of marks follows the list and not the file, so an empty file still gives two false
  // entries.
  const std::vector<bool> marks = LoadExaminedMarks(file.path(), 2, {{1, 1, 0}, {2, 1, 0}});
  EXPECT_EQ(marks, (std::vector<bool>{false, false}));
  EXPECT_TRUE(std::filesystem::exists(file.path()));
  EXPECT_EQ(file.Bytes(), "");
}

// Matching stops at the first equal entry, so the second (2,3,4) record marks index 1 again and
// index 3 stays unmarked. (2,4,3) shares the product 24 and the first count 2 with it; the third
// field, 4 against 3, keeps it apart.
TEST(ExaminedFileTest, EachRecordMarksOnlyTheFirstMatchingEntry) {
  TempFile file("KS311.RND");
  // (2,3,4) twice in the list (it stood under two patterns), its record twice in the file,
  // and a record of a combination that is not in the list.
  file.Write(ExaminedRecord(3, {2, 3, 4}) + ExaminedRecord(3, {2, 3, 4}) +
             ExaminedRecord(3, {9, 9, 9}));
  const CombinationList list = {{1, 1, 1}, {2, 3, 4}, {2, 4, 3}, {2, 3, 4}};
  EXPECT_EQ(LoadExaminedMarks(file.path(), 3, list),
            (std::vector<bool>{false, true, false, false}));
}

TEST(ExaminedFileTest, PartialLastRecordIsIgnoredAndOverwrittenByTheNextAppend) {
  TempFile file("KS111.RND");
  // Records are 2 bytes for a one-kanji name, so these 3 bytes hold one whole record. The append
  // must start at byte 2, over the stray byte; otherwise later records would be read one byte out
  // of step.
  file.Write(Le16(5) + std::string(1, '\x03'));  // one whole record and one byte of another
  const CombinationList list = {{3, 0, 0}, {5, 0, 0}};
  EXPECT_EQ(LoadExaminedMarks(file.path(), 1, list), (std::vector<bool>{false, true}));
  AppendExaminedRecord(file.path(), 1, {3, 0, 0});
  EXPECT_EQ(file.Bytes(), Le16(5) + Le16(3));
  EXPECT_EQ(LoadExaminedMarks(file.path(), 1, list), (std::vector<bool>{true, true}));
}

TEST(MarkExaminedTest, MarksTheCurrentEntryAndAppendsItsRecord) {
  test::TempWorkDir dir;
  Km2Session session;
  session.settings.sex = 2;
  session.settings.conditions.strokeKind = 3;
  session.work.nameLength = 2;
  session.work.combinations = {{4, 6, 0}, {6, 4, 0}};
  session.work.examined = {false, false};
  // currentCombination counts from 1, so 2 means {6, 4}, which is index 1 of the marks.
  session.work.currentCombination = 2;
  MarkExamined(session);
  session.work.currentCombination = 1;
  MarkExamined(session);
  // The name follows from length 2, sex 2 and stroke kind 3. The records stand in the order the
  // work was finished, (6,4) before (4,6), not in list order.
  const std::string bytes = test::GetBytes("KS223.RND");
  EXPECT_EQ(session.work.examined, (std::vector<bool>{true, true}));
  EXPECT_EQ(bytes, Le16(24) + Le16(6) + Le16(24) + Le16(4));
}

// Labels 4 and 16 start with one full-width blank, labels 1 and 9 with two half-width ones. The
// comparison is exact, so the two kinds must not be exchanged.
TEST(PatternLabelTest, LabelsFollowThePatternOrder) {
  EXPECT_EQ(PatternLabel(1), "  ◎◎◎◎が");
  EXPECT_EQ(PatternLabel(4), "　◎○◎◎が");
  EXPECT_EQ(PatternLabel(9), "  ○◎◎◎が");
  EXPECT_EQ(PatternLabel(16), "　○○○○が");
}

// The rows of a screen's text, from row 1.
std::vector<std::string> RowsOf(const std::string& text) {
  // A row counts when a newline ends it; text after the last newline is dropped.
  std::vector<std::string> rows;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    rows.push_back(text.substr(at, end - at));
  }
  return rows;
}

TEST(CombinationListTest, TheRowsStartBelowHeadingsThatWrap) {
  // Sum names of a dictionary made elsewhere, long enough to wrap the column heading.
  const std::array<std::string, 4> longNames = {"総格の画数", "人格の画数", "外格の画数",
                                                "地格の画数"};
  for (const bool rechoice : {false, true}) {
    SCOPED_TRACE(rechoice);
    test::TempWorkDir dir;
    auto session = test::MakeSession(2, {{5, 6, 0}, {5, 7, 0}});
    session->settings.sumNames = longNames;
    // ChooseCombination called directly asks its question first, so the list is on the screen of
    // the second read; ShowCombinationList has it there at the first.
    auto console = rechoice ? test::MakeConsole({"", "900"}) : test::MakeConsole({"", "", "900"});
    if (rechoice) {
      ChooseCombination(*console, *session, false);
    } else {
      ShowCombinationList(*console, *session);
    }
    const std::vector<std::string> rows = RowsOf(console.script->Reads()[rechoice ? 1 : 0]);
    // The heading's last row is searched for because its place depends on how far the names wrap.
    // Finding 番号 one row higher proves that the heading did wrap, and the entries must then start
    // right below it.
    std::size_t tail = 0;  // the row that ends the heading
    while (tail < rows.size() && rows[tail].find("評  価") == std::string::npos) ++tail;
    ASSERT_LT(tail + 2, rows.size()) << console.script->Reads()[0];
    EXPECT_NE(rows[tail - 1].find("番号"), std::string::npos);
    EXPECT_NE(rows[tail + 1].find("(  1)"), std::string::npos) << rows[tail + 1];
    EXPECT_NE(rows[tail + 2].find("(  2)"), std::string::npos);
  }
}

// A 0 in fixed leaves that position free when it lies within the first n. The count is 26 to the
// power of the free positions: 26, 676, or 1 when none is free.
struct FixedCase {
  int n;
  std::array<int, 3> fixed;
  std::size_t count;
  // Entries checked by number (from 1).
  std::vector<std::pair<int, Combination>> entries;
};

class BuildFixedCombinationsTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(BuildFixedCombinationsTest, FreePositionsRunThroughOneToTwentySix) {
  const FixedCase& c = GetParam();
  const CombinationList list = BuildFixedCombinations(c.n, c.fixed);
  ASSERT_EQ(list.size(), c.count);
  for (const auto& [number, combination] : c.entries) {
    EXPECT_EQ(list[number - 1], combination) << "entry " << number;
  }
}

// The first free position runs fastest. With two free positions entry 27 is therefore the first
// one with the later position at 2: {1, 2, 0} for n = 2, and {3, 1, 2} when the first of three is
// fixed at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildFixedCombinationsTest,
    ::testing::Values(
        FixedCase{1, {0, 0, 0}, 26, {{1, {1, 0, 0}}, {26, {26, 0, 0}}}},
        FixedCase{1, {9, 0, 0}, 1, {{1, {9, 0, 0}}}},
        FixedCase{2,
                  {0, 0, 0},
                  676,
                  {{1, {1, 1, 0}}, {2, {2, 1, 0}}, {27, {1, 2, 0}}, {676, {26, 26, 0}}}},
        FixedCase{2, {5, 0, 0}, 26, {{1, {5, 1, 0}}, {26, {5, 26, 0}}}},
        FixedCase{2, {0, 7, 0}, 26, {{1, {1, 7, 0}}, {26, {26, 7, 0}}}},
        FixedCase{3,
                  {0, 10, 0},
                  676,
                  {{1, {1, 10, 1}}, {2, {2, 10, 1}}, {27, {1, 10, 2}}, {676, {26, 10, 26}}}},
        FixedCase{3, {3, 0, 0}, 676, {{1, {3, 1, 1}}, {27, {3, 1, 2}}, {676, {3, 26, 26}}}},
        FixedCase{3, {4, 0, 8}, 26, {{1, {4, 1, 8}}, {26, {4, 26, 8}}}},
        FixedCase{3, {4, 6, 8}, 1, {{1, {4, 6, 8}}}}));

}  // namespace
}  // namespace km
