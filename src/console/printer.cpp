#include "console/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "console/console.h"

namespace km {
namespace {

constexpr char kStopped[] = "印刷を中止して終了します。";

// What the command said (its standard output and error), on one line, for the report.
std::string CommandSaid(int fd) {
  std::string said;
  char buf[512];
  ::lseek(fd, 0, SEEK_SET);
  for (ssize_t n; said.size() < 400 && (n = ::read(fd, buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    said.append(buf, static_cast<std::size_t>(n));
  }
  if (said.size() > 400) said.resize(400);
  std::string line;
  for (char c : said) {
    if (c == '\n' || c == '\r' || c == '\t') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      line += c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

Printer::Printer(std::string setting) {
  if (!setting.empty() && setting.front() == '|') {
    command_ = true;
    target_ = setting.substr(1);
    while (!target_.empty() && target_.front() == ' ') target_.erase(0, 1);
  } else {
    target_ = std::move(setting);
  }
}

bool Printer::IsSheet() const {
  if (command_ || target_.size() < 4) return false;
  std::string end = target_.substr(target_.size() - 4);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".pdf";
}

void Printer::Append(std::string_view utf8) {
  if (IsSheet()) {
    throw PrinterError(target_, "プリンターの設定 KM_PRINTER は PDF の用紙「" + target_ +
                                    "」です。PDF にできるのはメニュー５の候補表だけです。" +
                                    kStopped);
  }
  if (command_ && target_.empty()) {
    throw PrinterError(target_, std::string("プリンターの設定 KM_PRINTER の「|」のあとにコマンドが"
                                            "ありません。") +
                                    kStopped);
  }
  const std::string path = command_ ? std::string(kJobFile) : target_;
  // The printout of a command is a file of the work folder: never written through a link.
  const int fd = OpenFile(path, O_WRONLY | O_CREAT | O_APPEND | (command_ ? O_NOFOLLOW : 0));
  bool ok = fd >= 0 && WriteAllBytes(fd, utf8);
  const int err = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) ok = false;
  if (ok) return;
  const std::string reason = SystemErrorText(err);
  if (command_) {
    throw PrinterError(target_, "プリンターのコマンド「" + target_ +
                                    "」に渡す印刷の内容を、ファイル " + kJobFile +
                                    " に書き込めません（" + reason + "）。" + kStopped);
  }
  throw PrinterError(target_, "プリンターのファイル「" + target_ + "」に印刷できません（" + reason +
                                  "）。" + kStopped + "KM_PRINTER の設定を確かめて下さい。");
}

void Printer::Begin() {
  if (command_) DeleteFile(kJobFile);
}

namespace {

// The process group of the printer command while it runs (0: none), for an end at once.
volatile sig_atomic_t g_commandGroup = 0;

void SleepMs(long ms) {
  timespec ts{0, ms * 1000000L};
  ::nanosleep(&ts, nullptr);
}

// True once the command has ended; status then holds how.
bool Ended(pid_t pid, int& status) {
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    if (r < 0 && errno == EINTR) continue;
    return r < 0;  // no such child: nothing left to wait for
  }
}

// Ends the command and all it started: asked to stop, then, when it does not within
// two seconds, killed.  Waits for it.
void EndCommand(pid_t pid, int& status) {
  ::kill(-pid, SIGTERM);
  ::kill(-pid, SIGCONT);
  for (int i = 0; i < 40; ++i) {
    if (Ended(pid, status)) return;
    SleepMs(50);
  }
  ::kill(-pid, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void EndPrinterCommandAtOnce() {
  const pid_t group = g_commandGroup;
  if (group > 0) ::kill(-group, SIGKILL);
}

void Printer::End() {
  if (!command_) return;
  const std::string kept =
      std::string("印刷の内容は、ファイル ") + kJobFile + " に残してあります。";
  const std::string named = "プリンターのコマンド「" + target_ + "」";
  // No line printed: the command still gets its (empty) printout.
  const std::string bytes = FileExists(kJobFile) ? ReadFileBytes(kJobFile) : std::string();

  // The command's own messages go to a scratch file, not onto the screen.
  std::FILE* said = std::tmpfile();
  int pipeFds[2];
  if (said == nullptr || ::pipe2(pipeFds, O_CLOEXEC) != 0) {
    const int err = errno;
    if (said) std::fclose(said);
    throw PrinterError(target_,
                       named + "を起動できません（" + SystemErrorText(err) + "）。" + kept);
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    // A process group of its own: the command and everything it starts can be ended
    // together, and keys typed at the terminal (Ctrl-C) reach this program, which decides.
    ::setpgid(0, 0);
    ::dup2(pipeFds[0], STDIN_FILENO);
    ::dup2(::fileno(said), STDOUT_FILENO);
    ::dup2(::fileno(said), STDERR_FILENO);
    ::signal(SIGPIPE, SIG_DFL);
    ::execl("/bin/sh", "sh", "-c", target_.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const int forkErr = errno;
  if (pid < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    std::fclose(said);
    throw PrinterError(target_,
                       named + "を起動できません（" + SystemErrorText(forkErr) + "）。" + kept);
  }
  ::setpgid(pid, pid);  // also here, so that it holds before the first kill
  g_commandGroup = pid;

  // This program keeps the reading end open too: once the command has ended, what it left
  // in the pipe is what it did not read.  So the write never fails for want of a reader;
  // it goes in steps, and a command that ends before it has taken everything is noticed.
  ::fcntl(pipeFds[1], F_SETFL, ::fcntl(pipeFds[1], F_GETFL) | O_NONBLOCK);
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &old);
  std::size_t written = 0;
  int writeErr = 0;
  int status = 0;
  bool ended = false;    // the command ended by itself
  bool stopped = false;  // this program was asked to end and ended the command
  while (written < bytes.size() && !ended) {
    if (EndRequested()) {
      stopped = true;
      break;
    }
    pollfd out{pipeFds[1], POLLOUT, 0};
    const int ready = ::poll(&out, 1, 100);
    if (ready > 0) {
      const ssize_t n = ::write(pipeFds[1], bytes.data() + written, bytes.size() - written);
      if (n > 0) {
        written += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno != EAGAIN && errno != EINTR) {
        writeErr = errno;
        break;
      }
    } else if (ready < 0 && errno != EINTR) {
      writeErr = errno;
      break;
    }
    ended = Ended(pid, status);
  }
  ::close(pipeFds[1]);
  ::sigaction(SIGPIPE, &old, nullptr);
  while (!ended && !stopped) {
    if (EndRequested()) {
      stopped = true;
      break;
    }
    ended = Ended(pid, status);
    if (!ended) SleepMs(20);
  }
  if (stopped) EndCommand(pid, status);
  g_commandGroup = 0;
  int unread = 0;
  if (::ioctl(pipeFds[0], FIONREAD, &unread) != 0) unread = 0;
  ::close(pipeFds[0]);
  const std::string output = CommandSaid(::fileno(said));
  std::fclose(said);
  const std::string told = output.empty() ? "" : "（" + output + "）";

  if (stopped) {
    throw PrinterError(target_, named + "は、プログラムの終了の指示で止めました。" + kept);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string how = WIFEXITED(status)
                          ? "が終了状態 " + std::to_string(WEXITSTATUS(status)) + " で終わり"
                          : "がシグナル " + std::to_string(WTERMSIG(status)) + " で止まり";
    throw PrinterError(target_, named + how + "、印刷できませんでした" + told + "。" + kept);
  }
  if (writeErr != 0) {
    throw PrinterError(target_, named + "に印刷の内容を渡せませんでした（" +
                                    SystemErrorText(writeErr) + "）。" + kept);
  }
  const std::size_t taken = written - std::min<std::size_t>(written, unread);
  if (taken < bytes.size()) {
    throw PrinterError(target_, named + "は、印刷の内容 " + std::to_string(bytes.size()) +
                                    " バイトのうち " + std::to_string(taken) +
                                    " バイトしか読まずに終わりました。印刷できていません" + told +
                                    "。" + kept);
  }
  DeleteFile(kJobFile);
}

std::string Printer::WhereText() const {
  if (command_) return "印刷した内容は、コマンド「" + target_ + "」に渡しました。";
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(target_, ec);
  const std::string shown = ec ? target_ : path.lexically_normal().string();
  return "印刷した内容は、ファイル「" + shown + "」に書き加えました。";
}

}  // namespace km
