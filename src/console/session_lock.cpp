#include "console/session_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <ostream>

#include "console/codec.h"
#include "console/files.h"

namespace km {
namespace {

// The descriptor of the lock; one per process, as the lock is one per session.
int g_lockFd = -1;

std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &tm);
  return buf;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  return dir == "." ? name : dir + "/" + name;
}

// The descriptor KM_LOCK_FD names, when it is the lock of this folder and this process
// holds it.  A variable left over from elsewhere, or one naming another file, is ignored.
int InheritedLock(const std::string& lockPath) {
  const char* value = std::getenv(kSessionLockVariable);
  if (value == nullptr || *value == '\0') return -1;
  char* end = nullptr;
  const long fd = std::strtol(value, &end, 10);
  ::unsetenv(kSessionLockVariable);  // nothing started from here needs it
  // The lock is never standard input, output or error.
  if (*end != '\0' || fd <= STDERR_FILENO || fd > 1 << 20) return -1;
  struct stat held, named;
  if (::fstat(static_cast<int>(fd), &held) != 0 || !S_ISREG(held.st_mode)) return -1;
  // A file the exec left open (the lock, also one whose name was since replaced): no child
  // of this program gets it.
  ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
  if (::lstat(lockPath.c_str(), &named) != 0 || named.st_dev != held.st_dev ||
      named.st_ino != held.st_ino) {
    return -1;
  }
  // flock on the descriptor that already holds the lock only confirms it; it fails when
  // the lock belongs to another open of the file.
  if (::flock(static_cast<int>(fd), LOCK_EX | LOCK_NB) != 0) return -1;
  return static_cast<int>(fd);
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[512];
  off_t offset = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    offset += n;
    if (text.size() > 4096) break;  // a lock file says a line; more is not ours
  }
  return text;
}

// Writes the holder into the lock file through its descriptor.  The lock holds without
// it: a failing write only leaves a second session less to say.
void WriteHolder(int fd, const SessionHolder& holder) {
  const std::string text = SessionHolderText(holder);
  if (::ftruncate(fd, 0) == 0) WriteAllBytes(fd, text, 0);
}

}  // namespace

std::string SessionHolderText(const SessionHolder& holder) {
  return std::to_string(holder.pid) + ",\"" + holder.program + "\",\"" + holder.since + "\"\r\n";
}

SessionHolder ParseSessionHolder(const std::string& text) {
  SessionHolder holder;
  QuotedReader reader = QuotedReader::FromBytes(kSessionLockFile, text);
  try {
    const long long pid = reader.ReadNumber();
    if (pid > 0 && pid < (1LL << 31)) holder.pid = static_cast<pid_t>(pid);
    const std::string program = reader.ReadText();
    if (program == "KM" || program == "KM2" || program == "KM3" || program == "KM4") {
      holder.program = program;
    }
    const std::string since = reader.ReadText();
    std::tm tm{};
    const char* end = ::strptime(since.c_str(), "%Y/%m/%d %H:%M:%S", &tm);
    if (end != nullptr && *end == '\0' && since.size() == 19) holder.since = since;
  } catch (const FileError&) {
    // What could be read stays; the rest is unknown.
  }
  return holder;
}

SessionLockResult TakeSessionLock(const std::string& program, const std::string& dir) {
  const std::string lockPath = JoinPath(dir, kSessionLockFile);
  SessionLockResult result;
  if (g_lockFd >= 0) {
    result.held = true;
    return result;
  }
  if (const int fd = InheritedLock(lockPath); fd >= 0) {
    g_lockFd = fd;
    // The session goes on: its start time stays, the program is the new one.
    SessionHolder holder = ParseSessionHolder(ReadAll(fd));
    holder.pid = ::getpid();
    holder.program = program;
    if (holder.since.empty()) holder.since = NowText();
    WriteHolder(fd, holder);
    result.held = true;
    return result;
  }

  // O_NONBLOCK: a FIFO planted at the name must not hold the start up.
  const int fd = OpenFile(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (fd < 0) {
    const int err = errno;
    if (err == ELOOP) {
      throw FileError(lockPath, "はリンクです。作業フォルダの鍵のファイルには使えません。");
    }
    throw FileError(lockPath, "を作れません（" + SystemErrorText(err) + "）。");
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw FileError(lockPath,
                    "がファイルではありません。作業フォルダの鍵のファイルには使えません。");
  }
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int err = errno;
    if (err != EWOULDBLOCK) {
      ::close(fd);
      throw FileError(lockPath, "に鍵をかけられません（" + SystemErrorText(err) + "）。");
    }
    result.other = ParseSessionHolder(ReadAll(fd));
    ::close(fd);  // a descriptor of its own: the other session's lock stays
    return result;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  g_lockFd = fd;
  WriteHolder(fd, SessionHolder{::getpid(), program, NowText()});
  result.held = true;
  return result;
}

bool OpenSession(const std::string& program, std::ostream& say) {
  const SessionLockResult lock = TakeSessionLock(program);
  if (lock.held) return true;
  char cwd[PATH_MAX];
  const std::string folder = ::getcwd(cwd, sizeof cwd) != nullptr ? cwd : ".";
  say << SessionBusyMessage(folder, lock.other) << std::flush;
  return false;
}

bool HoldsSessionLock() { return g_lockFd >= 0; }

void PassSessionLockOnExec() {
  if (g_lockFd < 0) return;
  ::fcntl(g_lockFd, F_SETFD, 0);
  ::setenv(kSessionLockVariable, std::to_string(g_lockFd).c_str(), 1);
}

void UndoPassOnExec() {
  if (g_lockFd < 0) return;
  ::fcntl(g_lockFd, F_SETFD, FD_CLOEXEC);
  ::unsetenv(kSessionLockVariable);
}

void ReleaseSessionLock() {
  if (g_lockFd < 0) return;
  ::close(g_lockFd);
  g_lockFd = -1;
}

std::string SessionBusyMessage(const std::string& folder, const SessionHolder& holder) {
  std::string text = "この作業フォルダの作業は、別のウィンドウで開かれています。\n";
  text += "　フォルダ　　　" + VisibleControls(folder) + "\n";
  if (!holder.since.empty()) text += "　開いた時刻　　" + holder.since + "\n";
  if (holder.pid > 0) {
    text += "　プロセス番号　" + std::to_string(holder.pid);
    if (!holder.program.empty()) text += "（" + holder.program + "）";
    text += "\n";
  }
  text += "二つのウィンドウで同時に進めると名前の候補や辞書が混ざるので、\n";
  text += "ここでは始めずに終わります（ファイルには何も書いていません）。\n";
  text += "開いているウィンドウで続けるか、そちらを終えてから始め直して下さい。\n";
  return text;
}

}  // namespace km
