// --help and --version of the four programs: the text on standard output, status 0, and no
// file read or written (the screen log and the printer named in the environment included).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "console/session_lock.h"
#include "scenario.h"

namespace km {
namespace {

using scenario::RunOptions;
using scenario::RunProgram;
using scenario::WorkDir;

// Every file of the directory with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = scenario::ReadWholeFile(entry.path());
  }
  return files;
}

TEST(InfoOptions, EachProgramAnswersHelpAndVersionWithoutTouchingAFile) {
  const std::string manual = std::string(KM_SOURCE_DIR) + "/docs/manual.md";
  for (const std::string program : {"KM", "KM2", "KM3", "KM4"}) {
    for (const std::string option : {"--help", "--version"}) {
      SCOPED_TRACE(program + " " + option);
      WorkDir work("work");
      work.Write("SIJI.DAT", "5\r\n");  // an instruction that would start a printout
      const auto before = Contents(work.path());
      RunOptions options;
      options.environment = {{"KM_PRINTER", (work.root() / "printed.txt").string()}};
      const auto run = RunProgram(work, program, {option}, "", options);
      EXPECT_EQ(run.exitStatus, 0) << run.output;
      EXPECT_EQ(run.output.rfind(program, 0), 0u) << run.output;
      if (option == "--help") {
        EXPECT_NE(run.output.find("使い方:\n"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(program + " 姓 姓の字数 男女"), std::string::npos);
        for (const char* variable :
             {"KM_PRINTER", "KM_SCREEN_LOG", "KM_DELAY_UNIT_US", "KM_CLOCK", "KM_SEED"}) {
          EXPECT_NE(run.output.find(variable), std::string::npos) << variable;
        }
        EXPECT_NE(run.output.find("マニュアル: " + manual + "\n"), std::string::npos) << run.output;
      } else {
        EXPECT_EQ(run.output, program + "（ベビー　ナヅケミール８８８８） 5.5\n");
      }
      EXPECT_TRUE(run.screens.empty());
      EXPECT_FALSE(std::filesystem::exists(work.root() / "screen.log"));
      EXPECT_FALSE(std::filesystem::exists(work.root() / "printed.txt"));
      EXPECT_EQ(Contents(work.path()), before);
    }
  }
}

TEST(InfoOptions, CheckWorkCopiesMissingDeliveredFilesOnYesAndNamesTheOthers) {
  const std::filesystem::path data = std::filesystem::path(KM_SOURCE_DIR) / "data";
  struct Case {
    const char* what;
    std::vector<std::string> removed;
    std::string answers;
    int status;
    std::vector<std::string> copied;  // the files that come back
    std::vector<std::string> said;    // texts of the output
  };
  const Case cases[] = {
      {"a whole folder", {}, "1\n", 0, {}, {}},
      {"yes",
       {"LA.DAT", "画表.DAT"},
       "1\n",
       0,
       {"LA.DAT", "画表.DAT"},
       {"LA.DAT を配布のデータからコピーしました。",
        "画表.DAT を配布のデータからコピーしました。"}},
      {"no", {"LA.DAT"}, "\n", 2, {}, {"LA.DAT", "make run"}},
      // The dictionary in use is not delivered: it comes from a backup only.
      {"not delivered",
       {"LA.DAT", "小辞典.DAT"},
       "1\n",
       2,
       {"LA.DAT"},
       {"小辞典.DAT", "バックアップ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkDir work("work");
    work.Write("JOUKEN3.DAT", "20,0\r\n");  // the user's own, kept as it is
    for (const std::string& name : c.removed) std::filesystem::remove(work / name);
    const auto run = RunProgram(work, "KM", {"--check-work"}, c.answers);
    EXPECT_EQ(run.exitStatus, c.status) << run.output;
    EXPECT_TRUE(run.screens.empty());
    if (c.removed.empty()) {
      EXPECT_EQ(run.output, "");
    }
    for (const std::string& name : c.copied) {
      EXPECT_EQ(work.Read(name), scenario::ReadWholeFile(data / name)) << name;
    }
    for (const std::string& text : c.said) {
      EXPECT_NE(run.output.find(text), std::string::npos) << text << " in " << run.output;
    }
    EXPECT_EQ(work.Read("JOUKEN3.DAT"), "20,0\r\n");
  }
}

TEST(InfoOptions, CheckWorkLeavesAFolderThatAnotherSessionHasOpen) {
  WorkDir work("work");
  std::filesystem::remove(work / "LA.DAT");
  // The other session: the lock of the folder, held by this process.
  const int lock = ::open((work / kSessionLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  const auto run = RunProgram(work, "KM", {"--check-work"}, "1\n");
  ::close(lock);
  // The launcher ends with the check's status and its words: nothing is copied or started.
  EXPECT_EQ(run.exitStatus, kSessionBusyStatus) << run.output;
  EXPECT_NE(run.output.find("この作業フォルダの作業は、別のウィンドウで開かれています。"),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(work / "LA.DAT"));
}

}  // namespace
}  // namespace km
