#include "console/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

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

void Printer::Append(std::string_view utf8) {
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
    ::dup2(pipeFds[0], STDIN_FILENO);
    ::dup2(::fileno(said), STDOUT_FILENO);
    ::dup2(::fileno(said), STDERR_FILENO);
    ::execl("/bin/sh", "sh", "-c", target_.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const int forkErr = errno;
  ::close(pipeFds[0]);
  if (pid < 0) {
    ::close(pipeFds[1]);
    std::fclose(said);
    throw PrinterError(target_,
                       named + "を起動できません（" + SystemErrorText(forkErr) + "）。" + kept);
  }
  // A command that stops reading must not end this program: the write fails instead.
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &old);
  WriteAllBytes(pipeFds[1], bytes);  // EPIPE comes back as an error (SIGPIPE ignored)
  ::close(pipeFds[1]);
  ::sigaction(SIGPIPE, &old, nullptr);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const std::string output = CommandSaid(::fileno(said));
  std::fclose(said);

  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    DeleteFile(kJobFile);
    return;
  }
  std::string how = WIFEXITED(status)
                        ? "が終了状態 " + std::to_string(WEXITSTATUS(status)) + " で終わり"
                        : "がシグナル " + std::to_string(WTERMSIG(status)) + " で止まり";
  std::string message = named + how + "、印刷できませんでした";
  if (!output.empty()) message += "（" + output + "）";
  throw PrinterError(target_, message + "。" + kept);
}

std::string Printer::WhereText() const {
  if (command_) return "印刷した内容は、コマンド「" + target_ + "」に渡しました。";
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(target_, ec);
  const std::string shown = ec ? target_ : path.lexically_normal().string();
  return "印刷した内容は、ファイル「" + shown + "」に書き加えました。";
}

}  // namespace km
