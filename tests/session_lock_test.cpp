// Scenario tests of the session lock: a second program started on a work folder that a
// session holds is told so and touches no file; the lock follows the session through its
// hand-overs and ends with it; no printer command inherits it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "scenario.h"

namespace km {
namespace {

namespace fs = std::filesystem;
using scenario::Lines;
using scenario::RunProgram;
using scenario::WorkDir;

// A session that stays open: the program runs in the work folder with its answers from a
// pipe that stays open, until Finish closes it (the end of input ends the session).
class OpenSession {
 public:
  OpenSession(const WorkDir& work, const std::string& program, const std::vector<std::string>& args,
              const std::string& answers)
      : log_(work.root() / "open_session.log") {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    const std::string binary = (fs::path(KM_BIN_DIR) / program).string();
    const std::string output = (work.root() / "open_session.out").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::chdir(work.path().c_str()) != 0) ::_exit(126);
      ::dup2(fds[0], STDIN_FILENO);
      const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
      ::close(fds[0]);
      ::close(fds[1]);
      ::setenv("KM_DELAY_UNIT_US", "0", 1);
      ::setenv("KM_SCREEN_LOG", log_.c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(binary.c_str())};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(binary.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(fds[0]);
    in_ = fds[1];
    [[maybe_unused]] const ssize_t n = ::write(in_, answers.data(), answers.size());
  }
  ~OpenSession() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Finish();
    }
  }

  pid_t pid() const { return pid_; }

  // Waits until the session has shown a screen of program (at most ten seconds).
  bool WaitForScreenOf(const std::string& program) {
    for (int i = 0; i < 2000; ++i) {
      for (const auto& shot : scenario::ParseScreenLog(scenario::ReadWholeFile(log_))) {
        if (shot.program == program) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // Ends the session (the end of input); its exit status, -1 when it was killed.
  int Finish() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Kill() { ::kill(pid_, SIGKILL); }

 private:
  fs::path log_;
  pid_t pid_ = -1;
  int in_ = -1;
};

// Every file of the folder with its bytes and modification time.
std::map<std::string, std::pair<std::string, long long>> Snapshot(const fs::path& dir) {
  std::map<std::string, std::pair<std::string, long long>> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    struct stat st;
    ::lstat(e.path().c_str(), &st);
    files[e.path().filename()] = {scenario::ReadWholeFile(e.path()),
                                  st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
  }
  return files;
}

TEST(SessionLock, ASecondProgramOnAFolderInUseSaysSoAndTouchesNoFile) {
  WorkDir work("work");
  // The session began with KM2 and went on to KM3 (menu 3): the lock went with it.
  OpenSession first(work, "KM2", {"山田", "2", "1"}, Lines({"3"}));
  ASSERT_TRUE(first.WaitForScreenOf("KM3"));
  const auto before = Snapshot(work.path());
  const std::string holder = "　プロセス番号　" + std::to_string(first.pid()) + "（KM3）\n";

  const struct {
    std::string program;
    std::vector<std::string> args;
  } seconds[] = {{"KM", {}}, {"KM2", {"山田", "2", "1"}}, {"KM4", {"佐藤", "2", "2"}}};
  for (const auto& second : seconds) {
    SCOPED_TRACE(second.program);
    const auto run = RunProgram(work, second.program, second.args, Lines({"1", "2", "8"}));
    EXPECT_EQ(run.exitStatus, 4) << run.output;
    EXPECT_TRUE(run.screens.empty());  // it asked nothing
    EXPECT_NE(run.output.find("この作業フォルダの作業は、別のウィンドウで開かれています。\n"
                              "　フォルダ　　　" +
                              work.path().string() + "\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(holder), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("　開いた時刻　　20"), std::string::npos) << run.output;
    EXPECT_EQ(Snapshot(work.path()), before);
  }

  EXPECT_EQ(first.Finish(), 3);
  // The session is over: the folder can be opened again.
  const auto again = RunProgram(work, "KM2", {"山田", "2", "1"}, "");
  EXPECT_EQ(again.exitStatus, 3) << again.output;
  EXPECT_FALSE(again.screens.empty());
}

// The launcher's check of the work folder may copy delivered files into it: not while
// another session has it open.
TEST(SessionLock, TheCheckOfTheWorkFolderCopiesNothingIntoAFolderInUse) {
  WorkDir work("work");
  OpenSession first(work, "KM2", {"山田", "2", "1"}, "");
  ASSERT_TRUE(first.WaitForScreenOf("KM2"));
  fs::remove(work / "画表.DAT");  // a file the delivered data holds
  const auto before = Snapshot(work.path());
  const auto run = RunProgram(work, "KM", {"--check-work"}, Lines({"1"}));
  EXPECT_EQ(run.exitStatus, 4) << run.output;
  EXPECT_NE(run.output.find("別のウィンドウで開かれています"), std::string::npos) << run.output;
  EXPECT_EQ(Snapshot(work.path()), before);
  EXPECT_EQ(first.Finish(), 3);
  // With the session over, the check offers the copy as usual.
  const auto again = RunProgram(work, "KM", {"--check-work"}, Lines({"1"}));
  EXPECT_EQ(again.exitStatus, 0) << again.output;
  EXPECT_TRUE(fs::exists(work / "画表.DAT"));
}

TEST(SessionLock, TheLockEndsWithAKilledSession) {
  WorkDir work("work");
  OpenSession first(work, "KM2", {"山田", "2", "1"}, "");
  ASSERT_TRUE(first.WaitForScreenOf("KM2"));
  EXPECT_EQ(RunProgram(work, "KM2", {"山田", "2", "1"}, "").exitStatus, 4);
  first.Kill();
  first.Finish();
  const auto run = RunProgram(work, "KM2", {"山田", "2", "1"}, "");
  EXPECT_EQ(run.exitStatus, 3) << run.output;
}

TEST(SessionLock, NoPrinterCommandInheritsTheLock) {
  WorkDir work("candidates");
  scenario::RunOptions options;
  options.environment = {{"KM_PRINTER", "|cat >/dev/null; ls -l /proc/$$/fd > fds.txt"}};
  const auto run = RunProgram(work, "KM3", {"山田", "2", "1"}, Lines({"5", ""}), options);
  EXPECT_EQ(run.exitStatus, 3) << run.output;
  const std::string fds = work.Read("fds.txt");
  EXPECT_NE(fds.find(" 0 -> "), std::string::npos) << fds;  // the command's own input
  EXPECT_EQ(fds.find("NAZUKE.LCK"), std::string::npos) << fds;
  EXPECT_TRUE(fs::exists(work / "NAZUKE.LCK"));
}

}  // namespace
}  // namespace km
