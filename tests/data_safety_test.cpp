// Scenario tests of what keeps a work folder's data safe at the edges: the checks the
// opening makes before its first question, and the bytes of a file quoted in an error
// message, which never reach the terminal as controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/codec.h"
#include "scenario.h"

namespace km {
namespace {

namespace fs = std::filesystem;
using scenario::Lines;
using scenario::RunProgram;
using scenario::WorkDir;

constexpr char kFamilyQuestion[] = "お子さんの姓（苗字）を全角文字で入れてリターンして下さい。";

// A file the opening writes at its end that cannot be written is named before the first
// question: ZENKAI.DAT, and a category file of the test table when the table is to be
// filled anew (AA1.RND is gone).
TEST(Opening, AFileItWritesThatCannotBeWrittenIsNamedBeforeTheFirstQuestion) {
  for (const std::string name : {"ZENKAI.DAT", "AB1.RND"}) {
    SCOPED_TRACE(name);
    WorkDir work("work");
    fs::remove(work / "AA1.RND");
    fs::remove(work / name);
    fs::create_directory(work / name);
    const auto run = RunProgram(work, "KM", {}, Lines({"林", "1", "", "", "", ""}));
    EXPECT_EQ(run.exitStatus, 2) << run.output;
    EXPECT_NE(run.output.find("ファイル " + name + " はディレクトリで、ファイルではありません。"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.Find(kFamilyQuestion), nullptr);
    EXPECT_TRUE(run.screens.empty());
    EXPECT_FALSE(fs::exists(work / "AA1.RND"));
  }
}

// The dictionary named in the conditions becomes a file name only when it is a plain name
// of the work folder, as in every other program.
TEST(Opening, ADictionaryNameOfTheConditionsIsCheckedAsEverywhere) {
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {"/etc/passwd", "辞書の名前に / や \\ は使えません"},
      {"../小辞典", "辞書の名前に / や \\ は使えません"},
      {"小\x1b[2J辞典", "辞書の名前に制御文字は使えません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorkDir work("work");
    const std::string conditions = SjisToUtf8(work.Read("JOUKEN1.DAT"));
    std::string changed = conditions;
    changed.replace(changed.find("小辞典"), std::string("小辞典").size(), c.name);
    work.Write("JOUKEN1.DAT", *Utf8ToSjis(changed));
    const std::string sei = work.Read("SEI1.RND");
    const auto run = RunProgram(work, "KM", {}, Lines({"林", "1", "", "", "", ""}));
    EXPECT_EQ(run.exitStatus, 2) << run.output;
    EXPECT_NE(run.output.find("は使えません（" + c.reason + "）。"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.Find("の画数（"), nullptr);  // no stroke count was asked
    EXPECT_EQ(work.Read("SEI1.RND"), sei);
    EXPECT_FALSE(fs::exists(work / "ZENKAI.DAT"));
  }
}

// A file holding a terminal's controls (a title, a clearing of the screen) quoted by an
// error message: the message shows them as escapes and writes none of them.
TEST(ErrorMessages, ControlCharactersOfAFileAreShownAsEscapes) {
  WorkDir work("work");
  work.Write("SIJI.DAT", "\x1b]2;owned\x07\x1b[2J\r\n");
  const auto run = RunProgram(work, "KM", {"山田", "2", "1"}, "");
  EXPECT_EQ(run.exitStatus, 2) << run.output;
  EXPECT_NE(run.output.find(
                "ファイル SIJI.DAT の 1 行目: 数値のはずの項目が「\\x1b]2;owned\\x07\\x1b[2J」"
                "です。"),
            std::string::npos)
      << run.output;
  for (const char control : {'\x1b', '\x07'}) {
    EXPECT_EQ(run.output.find(control), std::string::npos) << static_cast<int>(control);
  }
}

}  // namespace
}  // namespace km
