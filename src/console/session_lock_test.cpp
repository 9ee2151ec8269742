#include "console/session_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/files.h"
#include "console/test_support.h"

namespace km {
namespace {

namespace fs = std::filesystem;

// What a process of its own finds when it takes the lock of the current folder: "held",
// or "busy PID PROGRAM SINCE" as the lock file describes the session that holds it.
std::string TryInOtherProcess() {
  int out[2];
  if (::pipe(out) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    ReleaseSessionLock();  // its copy of the descriptor; the parent's lock stays
    std::string answer;
    try {
      const SessionLockResult r = TakeSessionLock("KM3");
      answer = r.held ? "held"
                      : "busy " + std::to_string(r.other.pid) + " " + r.other.program + " " +
                            r.other.since;
    } catch (const FileError& e) {
      answer = e.what();
    }
    [[maybe_unused]] const ssize_t n = ::write(out[1], answer.data(), answer.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
  ::close(out[0]);
  ::waitpid(child, nullptr, 0);
  return answer;
}

class SessionLockTest : public ::testing::Test {
 protected:
  ~SessionLockTest() override { ReleaseSessionLock(); }
  test::TempWorkDir work_;
};

TEST_F(SessionLockTest, ASecondSessionFindsTheFolderTakenAndLearnsByWhom) {
  ASSERT_TRUE(TakeSessionLock("KM2").held);
  EXPECT_TRUE(HoldsSessionLock());
  const SessionHolder written = ParseSessionHolder(test::GetBytes(kSessionLockFile));
  EXPECT_EQ(written.pid, ::getpid());
  EXPECT_EQ(written.program, "KM2");
  EXPECT_EQ(written.since.size(), 19u);

  const std::string answer = TryInOtherProcess();
  EXPECT_EQ(answer, "busy " + std::to_string(::getpid()) + " KM2 " + written.since);
  // The second session wrote nothing: the holder stays described.
  EXPECT_EQ(ParseSessionHolder(test::GetBytes(kSessionLockFile)).program, "KM2");

  ReleaseSessionLock();
  EXPECT_EQ(TryInOtherProcess(), "held");  // the lock ends with its session
}

TEST_F(SessionLockTest, TheLockIsTakenOverAcrossAHandOverWithoutOpeningTheFileAgain) {
  ASSERT_TRUE(TakeSessionLock("KM").held);
  const std::string since = ParseSessionHolder(test::GetBytes(kSessionLockFile)).since;
  PassSessionLockOnExec();
  const char* named = std::getenv(kSessionLockVariable);
  ASSERT_NE(named, nullptr);
  const int fd = std::atoi(named);
  EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);  // open across the exec
  UndoPassOnExec();
  EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);  // and closed for any other child
  EXPECT_EQ(std::getenv(kSessionLockVariable), nullptr);

  // The started program: the descriptor named in the variable is the lock.  As after an
  // exec, the process's own record of it is gone, the descriptor is not.
  PassSessionLockOnExec();
  const int kept = ::dup(fd);  // the descriptor stays open when the record is cleared
  ReleaseSessionLock();
  ASSERT_EQ(::dup2(kept, fd), fd);
  ::close(kept);
  ASSERT_TRUE(TakeSessionLock("KM3").held);
  EXPECT_EQ(std::getenv(kSessionLockVariable), nullptr);  // no child sees it
  const SessionHolder holder = ParseSessionHolder(test::GetBytes(kSessionLockFile));
  EXPECT_EQ(holder.program, "KM3");
  EXPECT_EQ(holder.since, since);  // the session began with KM
  EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  EXPECT_EQ(TryInOtherProcess().rfind("busy ", 0), 0u);
}

TEST_F(SessionLockTest, AVariableThatNamesNoLockOfThisFolderIsNotTrusted) {
  // A variable left in the environment: a descriptor of another file, one not open.
  test::PutBytes("OTHER", "x");
  const int other = OpenFile("OTHER", O_RDONLY);
  for (const int fd : {other, 999, 0, 2}) {
    ::setenv(kSessionLockVariable, std::to_string(fd).c_str(), 1);
    ASSERT_TRUE(TakeSessionLock("KM2").held) << fd;
    EXPECT_EQ(std::getenv(kSessionLockVariable), nullptr);
    EXPECT_EQ(ParseSessionHolder(test::GetBytes(kSessionLockFile)).program, "KM2") << fd;
    EXPECT_EQ(TryInOtherProcess().rfind("busy ", 0), 0u) << fd;  // a lock of its own
    ReleaseSessionLock();
  }
  EXPECT_EQ(::fcntl(other, F_GETFD) & FD_CLOEXEC,
            FD_CLOEXEC);                                      // still open, and closed for children
  EXPECT_EQ(::fcntl(STDIN_FILENO, F_GETFD) & FD_CLOEXEC, 0);  // the next program's input stays
  EXPECT_EQ(test::GetBytes("OTHER"), "x");
  ::close(other);
}

TEST_F(SessionLockTest, ALockFileThatIsNoFileIsRefused) {
  test::PutBytes("OUTSIDE", "outside");
  fs::create_symlink(work_.path() / "OUTSIDE", kSessionLockFile);
  const std::string error = TryInOtherProcess();
  EXPECT_NE(error.find("NAZUKE.LCK はリンクです"), std::string::npos) << error;
  EXPECT_EQ(test::GetBytes("OUTSIDE"), "outside");
  fs::remove(kSessionLockFile);
  ASSERT_EQ(::mkfifo(kSessionLockFile, 0666), 0);
  EXPECT_NE(TryInOtherProcess().find("NAZUKE.LCK がファイルではありません"), std::string::npos);
}

TEST(SessionBusyMessage, SaysSinceWhenAndByWhichProcessAsFarAsKnown) {
  const std::string head =
      "この作業フォルダの作業は、別のウィンドウで開かれています。\n"
      "　フォルダ　　　/w\n";
  const struct {
    SessionHolder holder;
    std::string said;  // what follows the head, up to the advice
  } cases[] = {
      {{1234, "KM3", "2026/12/21 05:10:03"},
       "　開いた時刻　　2026/12/21 05:10:03\n　プロセス番号　1234（KM3）\n"},
      {{1234, "", ""}, "　プロセス番号　1234\n"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    const std::string text = SessionBusyMessage("/w", c.holder);
    EXPECT_EQ(text.substr(0, text.find("二つのウィンドウ")), head + c.said);
    EXPECT_NE(text.find("ファイルには何も書いていません"), std::string::npos);
  }
  EXPECT_NE(SessionBusyMessage("/w\x1b[2J", {}).find("/w\\x1b[2J\n"), std::string::npos);
}

TEST(SessionHolderText, ReadsBackAndLeavesWhatIsNotOneUnknown) {
  const SessionHolder h{42, "KM4", "2026/12/21 05:10:03"};
  const SessionHolder back = ParseSessionHolder(SessionHolderText(h));
  EXPECT_EQ(back.pid, 42);
  EXPECT_EQ(back.program, "KM4");
  EXPECT_EQ(back.since, h.since);
  for (const std::string& text : {std::string(""), std::string("x,\"rm -rf\",\"yesterday\"\r\n"),
                                  std::string("-5,\"KM9\",\"2026/12/21\"\r\n")}) {
    const SessionHolder none = ParseSessionHolder(text);
    EXPECT_EQ(none.pid, 0) << text;
    EXPECT_EQ(none.program, "") << text;
    EXPECT_EQ(none.since, "") << text;
  }
}

}  // namespace
}  // namespace km
