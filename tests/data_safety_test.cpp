// Scenario tests of what keeps a work folder's data safe at the edges: the checks the
// opening makes before its first question, files the user may not write, and the bytes of
// a file quoted in an error message, which never reach the terminal as controls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

// A name of 辞書.DAT holding a terminal's controls, shown in the list of dictionaries: the
// screen shows the escapes, and no cell of it holds a control.
TEST(ErrorMessages, ControlCharactersOfAFileShowAsEscapesOnTheScreen) {
  WorkDir work("dictionary_menu");
  work.Write("辞書.DAT", work.Read("辞書.DAT") + *Utf8ToSjis("\"悪\x1b]2;x\x07\"\r\n"));
  const auto run = RunProgram(work, "KM4", {"山田", "2", "1"}, Lines({"6", "", "", ""}));
  const scenario::ScreenShot* list = run.Find("悪\\x1b]2;x\\x07");
  ASSERT_NE(list, nullptr) << run.output;
  for (const auto& screen : run.screens) {
    EXPECT_EQ(screen.Text().find_first_of("\x1b\x07"), std::string::npos);
  }
}

// Where the programs run as an ordinary user: when the tests run as root (who may write any
// file whatever its permissions), a folder of wrappers that start them under the user id
// 65534 through setpriv; the work folder and the folder beside it are opened to that user.
// The hand-overs start the real programs, under the same user id.
fs::path AsOrdinaryUser(const WorkDir& work) {
  fs::permissions(work.root(), fs::perms::all);
  for (const auto& entry : fs::recursive_directory_iterator(work.path())) {
    fs::permissions(entry.path(), fs::perms::all);
  }
  fs::permissions(work.path(), fs::perms::all);
  if (::geteuid() != 0) return KM_BIN_DIR;
  const fs::path wrappers = work.root() / "ordinary";
  fs::create_directory(wrappers);
  for (const char* program : {"KM", "KM2", "KM3", "KM4"}) {
    const fs::path wrapper = wrappers / program;
    scenario::WriteWholeFile(wrapper, std::string("#!/bin/sh\nexec setpriv --reuid=65534 "
                                                  "--regid=65534 --clear-groups ") +
                                          KM_BIN_DIR + "/" + program + " \"$@\"\n");
    fs::permissions(wrapper, fs::perms::owner_all);
  }
  return wrappers;
}

// A file of the work that the user may not write stops the work that would write it before
// anything is written: the opening (ZENKAI.DAT unreadable and read-only) before its first
// question, menu 1's registration (a read-only candidate table) before the name is saved.
TEST(ReadOnlyFiles, AreNamedBeforeAnythingIsWrittenAndNeverReplaced) {
  const struct {
    std::string file;
    fs::perms mode;
    std::vector<std::string> args;
    std::vector<std::string> answers;
    std::string instruction;
    bool asked;  // questions came before the refusal
  } cases[] = {
      {"ZENKAI.DAT", fs::perms::none, {}, {"1", "林", "1"}, "0", false},
      {"名候補女.DAT",
       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
       {"山田", "2", "2"},
       {"ゆか", "2", "1", "900"},
       "1",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WorkDir work("menu1");
    work.Write("SIJI.DAT", c.instruction + "\r\n");
    work.Write("DANJO.DAT", "2\r\n");
    if (c.file == "ZENKAI.DAT") work.Write("ZENKAI.DAT", "\"林\",1,8,8,8,8,0,0,0,0,0,0,0,0\r\n");
    scenario::RunOptions options;
    options.binDir = AsOrdinaryUser(work);
    fs::permissions(work / c.file, c.mode);
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(work.path())) {
      before[entry.path().filename()] = scenario::ReadWholeFile(entry.path());
    }
    const auto run = RunProgram(work, "KM", c.args, Lines(c.answers), options);
    EXPECT_EQ(run.exitStatus, 2) << run.output;
    EXPECT_NE(run.output.find("ファイル " + c.file + " に書き込めません（使う権限がありません）。"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.screens.empty(), !c.asked);
    if (c.asked) {
      EXPECT_NE(run.Find("の名前の候補にしますか？"), nullptr);
    }
    for (const auto& [name, bytes] : before) {
      if (name == "NAZUKE.LCK") continue;
      EXPECT_EQ(scenario::ReadWholeFile(work / name), bytes) << name;
    }
    EXPECT_EQ(fs::status(work / c.file).permissions(), c.mode);
  }
}

}  // namespace
}  // namespace km
