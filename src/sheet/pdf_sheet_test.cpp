#include "sheet/pdf_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <vector>

#include "candidates/menu_test_support.h"
#include "console/codec.h"
#include "console/printer.h"
#include "console/test_support.h"

namespace km {
namespace {

using test::CountOf;
using test::Kanji;
using test::Name;
using test::Read;

// The text of the PDF as pdftotext reads it, and its pages as pdfinfo counts them.
std::string PdfText(const std::string& path) {
  return test::CommandOutput("pdftotext '" + path + "' -");
}
int PdfPages(const std::string& path) {
  const std::string info = test::CommandOutput("pdfinfo '" + path + "'");
  const auto at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

ConditionTable Table() {
  ConditionTable table;
  table.SetNumbers(CategoryIndex(0, RatingClass::kA), {21, 23});
  table.SetNumbers(CategoryIndex(1, RatingClass::kB), {9, 8});
  table.SetNumbers(CategoryIndex(2, RatingClass::kC), {12, 18});
  table.SetNumbers(CategoryIndex(3, RatingClass::kD), {13, 15});
  return table;
}

Settings SheetSettings() {
  Settings s = test::MakeSettings();
  s.sumNames = {"総格", "人格", "外格", "地格"};
  return s;
}

// The sheet as a parent reads it: the heading, every name with its reading above it, the
// mark of an unusual reading, the groups best first, the marks of every sum in the
// condition table's classes, and the diagram for the names of group 1.
TEST(PdfSheet, TheSheetTellsTheHeadingNamesReadingsAndMarks) {
  test::TempWorkDir dir;
  const std::vector<Candidate> candidates = test::SheetCandidates();
  const CandidateReadingMarks marks(test::SheetReadings(), nullptr, candidates);
  const SheetContent sheet =
      GatherSheet(SheetSettings(), Table(), candidates, "2026/12/20", &marks);
  EXPECT_EQ(WritePdfSheet(sheet, "sheet.pdf"), 1);
  EXPECT_EQ(PdfPages("sheet.pdf"), 1);
  const std::string text = PdfText("sheet.pdf");
  for (const char* part :
       {"山田家", "男の子の名前の候補", "2026年12月20日", "画数条件表「テスト用」",
        "画数の種類：画数一", "苗字と名前のすべての字の画数の合計", "ココア", "ハルト", "マキ",
        "真紀", "心愛", "大翔", "恵"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  EXPECT_EQ(CountOf(text, kUnusualReadingMark), 1) << text;
  EXPECT_EQ(CountOf(text, "読みは未定"), 1);        // 恵
  EXPECT_EQ(CountOf(text, "四つの数のでき方"), 2);  // the two names of group 1
  EXPECT_LT(text.find("第１候補群"), text.find("第２候補群"));
  EXPECT_LT(text.find("第２候補群"), text.find("第３候補群"));
  EXPECT_LT(text.find("心愛"), text.find("恵"));
  EXPECT_LT(text.find("恵"), text.find("真紀"));
  // Every mark stands once in the legend, once for a sum of a name, and once more in the
  // diagram of a name of group 1.
  for (RatingClass cls : {RatingClass::kA, RatingClass::kB, RatingClass::kC, RatingClass::kD}) {
    int expected = 1;
    for (int g = 0; g < 3; ++g) {
      for (const SheetName& n : sheet.groups[g]) {
        for (RatingClass r : n.ratings) expected += r == cls ? (g == 0 ? 2 : 1) : 0;
      }
    }
    EXPECT_EQ(CountOf(text, std::string(RatingMark(cls))), expected) << RatingMark(cls);
  }
  EXPECT_GT(CountOf(text, "◎"), 1);  // the fixture rates some sums of every class
  EXPECT_GT(CountOf(text, "×"), 1);
}

// A table of many names runs over pages; every name is on the sheet once, and the count of
// pages is told right.
TEST(PdfSheet, ManyNamesRunOverPagesAndEveryNameStands) {
  test::TempWorkDir dir;
  const char* const kanji[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  std::vector<Candidate> candidates;
  std::vector<std::string> writings;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 4; ++j) {
      const int group = j == 0 ? 1 : j == 1 ? 2 : 3;
      candidates.push_back(Name(group, {Kanji(kanji[i], i + 1, i + 1), Kanji("百", 6, 6),
                                        Kanji(kanji[j], j + 1, j + 1)}));
      writings.push_back(std::string(kanji[i]) + "百" + kanji[j]);
    }
  }
  const SheetContent sheet = GatherSheet(SheetSettings(), Table(), candidates, "2026/12/20");
  const int pages = WritePdfSheet(sheet, "sheet.pdf");
  EXPECT_GT(pages, 2);
  EXPECT_EQ(PdfPages("sheet.pdf"), pages);
  const std::string text = PdfText("sheet.pdf");
  for (const std::string& w : writings) EXPECT_EQ(CountOf(text, w), 1) << w;
  EXPECT_EQ(CountOf(text, "四つの数のでき方"), 10);
  EXPECT_EQ(CountOf(text, "ページ"), pages);
}

// An empty table still gives a sheet: its heading and a word for every group.
TEST(PdfSheet, AnEmptyTableGivesOnePageThatSaysSo) {
  test::TempWorkDir dir;
  EXPECT_EQ(WritePdfSheet(GatherSheet(SheetSettings(), Table(), {}, "2026/12/20"), "sheet.pdf"), 1);
  const std::string text = PdfText("sheet.pdf");
  EXPECT_NE(text.find("山田家"), std::string::npos);
  EXPECT_EQ(CountOf(text, "この候補群に入っている名前はありません。"), 3);
  EXPECT_EQ(CountOf(text, "四つの数のでき方"), 0);
}

// The sheet replaces the file whole; a sheet that cannot be written leaves nothing behind
// and names the file.
TEST(PdfSheet, TheSheetReplacesTheFileWholeOrIsReported) {
  test::TempWorkDir dir;
  test::PutBytes("sheet.pdf", "an old sheet");
  const SheetContent sheet =
      GatherSheet(SheetSettings(), Table(), {Name(1, {Kanji("恵", 10, 10)})}, "2026/12/20");
  WritePdfSheet(sheet, "sheet.pdf");
  EXPECT_EQ(test::GetBytes("sheet.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(PdfPages("sheet.pdf"), 1);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++files;
  EXPECT_EQ(files, 1);  // no temporary file stays beside it

  std::string report;
  try {
    WritePdfSheet(sheet, "missing/sheet.pdf");
  } catch (const PrinterError& e) {
    report = e.what();
  }
  EXPECT_NE(report.find("PDF の用紙「missing/sheet.pdf」を書き込めません"), std::string::npos)
      << report;
  EXPECT_FALSE(std::filesystem::exists("missing"));
}

// The words of every page with their boxes, as pdftotext -bbox gives them.
struct Word {
  int page;
  double xMin, yMin, xMax, yMax;
  std::string text;
};
std::vector<Word> PdfWords(const std::string& path) {
  const std::string out = test::CommandOutput("pdftotext -bbox '" + path + "' -");
  static const std::regex kWord(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<Word> words;
  int page = 0;
  for (std::size_t pos = 0; pos < out.size();) {
    const std::size_t end = std::min(out.find('\n', pos), out.size());
    const std::string line = out.substr(pos, end - pos);
    pos = end + 1;
    if (line.find("<page ") != std::string::npos) ++page;
    std::smatch m;
    if (std::regex_search(line, m, kWord)) {
      words.push_back(
          {page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
  }
  return words;
}

// The longest names (three kanji after a family name of three, a reading of twelve kana)
// in every group: no word of the sheet runs into another (the name into the diagram or the
// sums, the reading into the diagram's title), and the heading's wrapped texts end on a
// line of four characters or more, not on a lone "す）" or "計".
TEST(PdfSheet, LongNamesAndReadingsStayClearOfTheDiagramAndTheSums) {
  test::TempWorkDir dir;
  Settings s = SheetSettings();
  s.familyName = {"長", "谷", "川"};
  s.familyLength = 3;
  s.familyStrokes = {8, 7, 3};
  s.conditions.conditionTableName = "一流派の見本";
  std::vector<Candidate> candidates;
  for (int g = 1; g <= 3; ++g) {
    candidates.push_back(
        Name(g, {Read("龍", 16, {"ﾘｭｳ"}), Read("之", 4, {"ﾉ"}), Read("介", 4, {"ｽｹ"})}));
  }
  const CandidateReadingMarks marks(
      CandidateReadings::FromBytes("名読男.DAT", EncodeLines({"\"龍之介\",\"ﾘｭｳﾉｽｹﾀﾛｳｼﾞﾛｳ\""})),
      nullptr, candidates);
  ASSERT_EQ(WritePdfSheet(GatherSheet(s, Table(), candidates, "2026/12/20", &marks), "sheet.pdf"),
            1);
  const std::vector<Word> words = PdfWords("sheet.pdf");
  ASSERT_GT(words.size(), 50u);
  EXPECT_EQ(std::count_if(words.begin(), words.end(),
                          [](const Word& w) { return w.text == "リュウノスケタロウジロウ"; }),
            3);
  constexpr double kTouch = 0.5;  // boxes that only touch are apart
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const Word& a = words[i];
      const Word& b = words[j];
      const bool overlap = a.page == b.page && a.xMin < b.xMax - kTouch &&
                           b.xMin < a.xMax - kTouch && a.yMin < b.yMax - kTouch &&
                           b.yMin < a.yMax - kTouch;
      EXPECT_FALSE(overlap) << a.text << " runs into " << b.text;
    }
  }
  // The heading: the words left of the sums' names, above the legend of the marks (its
  // first mark, ◎, is the first ◎ of the sheet).
  const auto legend =
      std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "◎"; });
  ASSERT_NE(legend, words.end());
  for (const Word& w : words) {
    if (w.yMin < legend->yMin && w.yMin > 70 && w.xMin < 100 &&
        w.text.find("格") == std::string::npos) {
      EXPECT_GE(CharCount(w.text), 4u) << w.text;
    }
  }
}

}  // namespace
}  // namespace km
