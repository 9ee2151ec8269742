// Menu 2 of KM2 over the delivered files of data/ (family 山田 of 3 and 5 strokes, a boy,
// 基本辞書男 under the new-form strokes, the sample condition table): the search for two
// kanji finds 142 combinations, the first (3, 2).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"

namespace km {
namespace {

using scenario::Concat;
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

TEST(Menu2Delivered, AKanjiTypedAtThePositionsQuestionIsTakenAndTheChoiceGoesOnAfterIt) {
  WorkDir work(kDelivered);
  // The combination (3, 2); position 1 offers, in a boy's order, 之 三 久 大 也 士 … .
  const RunResult run =
      RunProgram(work, "KM2", kYamada,
                 Lines(Concat(kToRechoice, {"1", "",  // chosen; after the count of names
                                            "1",      // 之, by its number
                                            "也",     // typed at 三
                                            "之",     // typed at 士: taken already
                                            "結",     // 12 strokes
                                            "1",      // 士
                                            "700", ""})));
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::size_t typed = run.IndexOf("【三】");
  ASSERT_LT(typed + 4, run.screens.size());
  // 也 takes the place of 三 beside 之; the choice goes on after it, with 士.
  const scenario::ScreenShot& next = run.screens[typed + 1];
  EXPECT_TRUE(next.Contains("【士】")) << next.Text();
  EXPECT_EQ(next.Row(4).rfind("之 也 久 大 三 士 ", 0), 0u) << next.Text();
  // 之 again changes nothing: 士 is asked again.
  EXPECT_TRUE(run.screens[typed + 2].Contains("【士】"));
  EXPECT_FALSE(run.screens[typed + 2].Contains("その字は"));
  // 結 is no kanji of 3 strokes: said, and 士 is asked again.
  const scenario::ScreenShot& refused = run.screens[typed + 3];
  EXPECT_TRUE(refused.Contains("【士】"));
  EXPECT_TRUE(refused.HasRow("その字は 3 画の字の中にありません。")) << refused.Text();
  const scenario::ScreenShot& summary = run.screens[typed + 5];
  EXPECT_TRUE(summary.HasRow(" 之 也 士")) << summary.Text();
  EXPECT_TRUE(summary.HasRow("選択されたのは、以上の 3 字です。"));
}

}  // namespace
}  // namespace km
