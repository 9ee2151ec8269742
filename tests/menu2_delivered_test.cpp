// Menu 2 of KM2 over the delivered files of data/ (family 山田 of 3 and 5 strokes, a boy,
// 基本辞書 under the new-form strokes, the sample condition table): the search for two
// kanji finds 142 combinations, the first (3, 2).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"

namespace km {
namespace {

using scenario::Lines;
using scenario::RunProgram;
using scenario::RunResult;
using scenario::WorkDir;

// The delivered files, as `make run` copies them into the work directory.
constexpr char kDelivered[] = "../../data";
const std::vector<std::string> kYamada = {"山田", "2", "1"};

// Menu 2 from the main menu to the first page of the re-choice list: two kanji, the
// search, the first list skipped, the pattern summary, the choice question.
const std::vector<std::string> kToRechoice = {"2", "", "", "2", "", "700", "", ""};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Menu2Delivered, ARefusedNumberAtAPageOfTheListShowsThePageWholeAgain) {
  WorkDir work(kDelivered);
  const RunResult run =
      RunProgram(work, "KM2", kYamada, Lines(Concat(kToRechoice, {"1000", "0.5", "1"})));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::size_t first = run.IndexOf("検討する画数の組み合わせの番号を打って");
  ASSERT_LT(first + 2, run.screens.size());
  // After each refusal: the headings, the 17 rows of the page, the refusal and the
  // question, each in its place.
  for (std::size_t i : {first + 1, first + 2}) {
    const scenario::ScreenShot& page = run.screens[i];
    EXPECT_EQ(page.Row(1),
              " 左端に星がついているものは検討済みです（再検討することはできます。）。")
        << page.Text();
    EXPECT_EQ(page.Row(3),
              "　(  1)     3    5     3    2        13       8       5       5     (◎◎◎◎)");
    EXPECT_EQ(page.Row(19),
              "　( 17)     3    5     8   21        37      13      24      29     (◎◎◎◎)");
    EXPECT_EQ(page.Row(20), "その番号の組み合わせはありません。1から142までの番号を打って下さい。");
    EXPECT_EQ(page.Row(21).rfind("検討する画数の組み合わせの番号を打ってリターンしてください。", 0),
              0u);
  }
  EXPECT_TRUE(run.screens.back().Contains(" 142 ある組み合わせのうちの 1 番目です。"));
}

}  // namespace
}  // namespace km
