#include "candidates/printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "candidates/candidate_readings.h"
#include "candidates/menu_test_support.h"
#include "evaluation/category_file.h"

namespace km {
namespace {

using test::Kanji;
using test::MakeConsole;
using test::Name;
using test::PutBytes;

std::string Separator() {
  std::string s;
  for (int i = 0; i < 39; ++i) s += "‥";
  return s;
}

// The columns a text takes (a full-width character two).
int Width(std::string_view text) {
  int width = 0;
  for (const std::string& ch : Characters(text)) width += CellWidth(ch);
  return width;
}

// The words of a line (parts between blanks, half- or full-width) with the columns where
// each begins and ends (from 0; end is past the last).
struct Word {
  std::string text;
  int begin, end;
};
std::vector<Word> Words(const std::string& line) {
  std::vector<Word> words;
  int column = 0;
  for (const std::string& ch : Characters(line)) {
    const bool blank = ch == " " || ch == "　";
    if (!blank) {
      if (words.empty() || words.back().end != column) words.push_back({"", column, column});
      words.back().text += ch;
      words.back().end = column + CellWidth(ch);
    }
    column += CellWidth(ch);
  }
  return words;
}

// Every header of the printout stands over its values: the names flush left under ＜姓＞
// and ＜名＞, the stroke counts and the sums flush right under theirs, for every length of
// family name and given name; the line with its marks stays within 80 columns.
TEST(Printing, TheHeadersStandOverTheirValues) {
  const std::array<std::array<std::string, 3>, 3> families = {
      {{"林", "", ""}, {"山", "田", ""}, {"長", "谷", "川"}}};
  const std::array<std::string, 4> sumNames = {"総格", "人格", "外格", "地格"};
  for (int f = 0; f < 3; ++f) {
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(std::to_string(f) + " " + std::to_string(n));
      NameLineValues v;
      v.length = n;
      v.number = 7 + 100 * n;
      v.family = families[f];
      v.kanji = {"一", n > 1 ? "二" : "", n > 2 ? "三" : ""};
      v.strokes = {1, n > 1 ? 12 : 0, n > 2 ? 3 : 0};
      v.sums = {41, 7, 80, 123};
      v.sumNames = sumNames;
      const std::string line = NameLineText(v);
      EXPECT_LE(Width(line + "(◎○▲×) "), 80) << line;
      std::vector<Word> heads = Words(NameHeaderText(sumNames));
      std::vector<Word> values = Words(line);
      // (number) family given strokes... sums...
      ASSERT_EQ(values.size(), 3u + n + 4u) << line;
      ASSERT_EQ(heads.size(), 3u + 3u + 4u + 2u);  // 番号 ＜姓＞ ＜名＞ 名１..名３ sums 評 価
      EXPECT_EQ(values[1].begin, heads[1].begin);  // the family name under ＜姓＞
      EXPECT_EQ(values[2].begin, heads[2].begin);  // the given name under ＜名＞
      for (int i = 0; i < n; ++i) EXPECT_EQ(values[3 + i].end, heads[3 + i].end) << i;
      for (int i = 0; i < 4; ++i) EXPECT_EQ(values[3 + n + i].end, heads[6 + i].end) << i;
      EXPECT_EQ(values[3 + n].text, "41");
      EXPECT_EQ(values[3 + n + 3].text, "123");
    }
  }
}

// Long lines break within 80 columns; a full-width character is never split, and 、 。 」
// never begin a line.
TEST(Printing, LongLinesBreakWithin80Columns) {
  const struct {
    std::string text;
    int columns;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 80, {""}},
      {"短い行", 80, {"短い行"}},
      {"あいうえお", 4, {"あい", "うえ", "お"}},
      {"ab あいう", 4, {"ab ", "あい", "う"}},
      {"あい、うえ", 4, {"あ", "い、", "うえ"}},
      {"あいう」。え", 6, {"あい", "う」。", "え"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrapForPrinter(c.text, c.columns), c.lines) << c.text;
  }
}

class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteDictionary();
    // Table 1 holds the sum A of 山田由紀 (22) as very good.
    SaveCategoryNumbers("AA1.RND", {22});
    test::WriteTable(1, {Name(3, {Kanji("由", 5, 5), Kanji("紀", 9, 9)}),
                         Name(1, {Kanji("愛", 13, 13)}), Name(3, {Kanji("光", 6, 6)})});
    // 光 read ア, as its kanji gives it; 由紀 read ユキ, which its kanji (ア, イ, カ) do not
    // give; 愛 open.
    CandidateReadings readings = CandidateReadings::Load(1);
    readings.Set("光", "ｱ");
    readings.Set("由紀", "ﾕｷ");
    readings.Save();
  }
  test::TempWorkDir dir_;
};

TEST_F(PrintingTest, TheTextsTheConditionsTheGroupsAndTheAccountGoToThePrinter) {
  PutBytes("KRK1.RND", std::string(44, '\0'));
  Settings settings = test::MakeSettings();
  settings.sumNames = ReadDictionaryHeader(settings.DictionaryFile()).sumNames;
  settings.conditions.sumDMethod = 2;  // no diagram: the texts are printed here
  TableInUse table;
  auto console = MakeConsole({""});
  PrintCandidates(*console, settings, table, false);
  const test::Script& s = *console.script;
  EXPECT_TRUE(s.AllAnswersUsed());
  EXPECT_TRUE(table.loaded());
  EXPECT_TRUE(s.ShownAtPause("ただ今、候補表を印刷中です。"));
  EXPECT_NE(s.Reads()[0].find("候補表に入っている候補の印刷を終わります。"), std::string::npos);

  const std::vector<std::string> lines = test::PrinterLines();
  ASSERT_GT(lines.size(), 6u);
  const std::string rule(78, '=');
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], "  山田家　男の子の名前の候補表　2026年12月20日 10時00分 印刷");
  EXPECT_EQ(lines[2], rule);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "次の条件で計算した結果を、評価として示します。");
  EXPECT_EQ(lines[5], "　＜１＞　総格");
  for (const std::string& line : lines) EXPECT_LE(Width(line), 80) << line;
  const auto rest = std::find(lines.begin(), lines.end(), "画数条件表は「テスト用」です。");
  ASSERT_NE(rest, lines.end());
  const std::string header =
      " 番号  ＜姓＞  ＜名＞  名１  名２  名３    総格  人格  外格  地格    評  価";
  const std::string open = "               読み　（未定）";
  EXPECT_EQ(std::vector<std::string>(rest - 1, lines.end()),
            (std::vector<std::string>{
                "",
                "画数条件表は「テスト用」です。",
                "",
                "画数種類は画数一ですが、辞書もこの画数種類で示される画数も名前を選択された時点で",
                "のものです。",
                "",
                "第３候補群に入っている男の子の名前です。",
                "",
                header,
                "",
                "(  1)  山田    由紀       5     9            22    10    12    14   (◎　　　) ",
                "               読み　ユキ（漢字の一般的な読みではありません）",
                Separator(),
                "(  2)  山田    光         6                  14    11     9     7   (　　　　) ",
                "               読み　ア",
                Separator(),
                "第３候補群の名はこれで全てです。",
                "",
                "",
                "",
                "第２候補群に入っている男の子の名前です。",
                "",
                "失礼いたしました。第２候補群に入っている名前はありません。",
                "",
                "",
                "",
                "第１候補群に入っている男の子の名前です。",
                "",
                header,
                "",
                "(  1)  山田    愛        13                  21    18    16    14   (　　　　) ",
                open,
                Separator(),
                "第１候補群の名はこれで全てです。",
                "",
                "",
                "",
                "",
                "  男の子の名前について山田さんが最初に名前の候補を選択された",
                " 0 年 0 月 0 日 午前 0 時 0 分から、最後に名前の候補を選択された",
                " 0 年 0 月 0 日 午前 0 時 0 分までに、山田さんが選ばれた「読み」あるいは字の画数",
                "の組み合わせから、合計して",
                "               0",
                "の数の名前の候補が出ました。",
                "  また、それらの組み合わせの中で山田さんが選ばれた文字による組み合わせでは",
                "               0",
                "の数の名前の候補が出ました。",
                "  それらの中から山田さんの選ばれた名前の候補がご覧のように現在、候補表に第１群か",
                "ら第３群まで合わせて  3 つ入っています。",
                "",
                "  候補表には最大300までの名前しか登録できませんので、より良い名前の候補が入った",
                "度に整理してください。",
                "",
                "",
            }));
}

TEST_F(PrintingTest, AfterTheDiagramThePrintoutGoesOnAtTheConditionsAndRepeatsAlike) {
  Settings settings = test::MakeSettings();
  TableInUse table;
  auto first = MakeConsole({""});
  PrintCandidates(*first, settings, table, true);
  const std::vector<std::string> once = test::PrinterLines();
  ASSERT_GT(once.size(), 2u);
  EXPECT_EQ(once[0], "");
  EXPECT_EQ(once[1], "画数条件表は「テスト用」です。");
  EXPECT_NE(std::find(once.begin(), once.end(), "ら第３群まで合わせて  3 つ入っています。"),
            once.end());

  auto second = MakeConsole({""});
  PrintCandidates(*second, settings, table, true);
  std::vector<std::string> twice = test::PrinterLines();
  ASSERT_EQ(twice.size(), 2 * once.size());
  EXPECT_EQ(std::vector<std::string>(twice.begin() + once.size(), twice.end()), once);
}

}  // namespace
}  // namespace km
