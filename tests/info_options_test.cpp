// --help and --version of the four programs: the text on standard output, status 0, and no
// file read or written (the screen log and the printer named in the environment included).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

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

}  // namespace
}  // namespace km
