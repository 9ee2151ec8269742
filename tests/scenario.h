// Scenario tests: run the real programs in a temporary work directory, answers from
// standard input (the scripted mode), and read back the screens of the screen log and the
// files left behind.
//
//   km::scenario::WorkDir work("menu2");          // a copy of tests/fixtures/menu2
//   auto run = km::scenario::RunProgram(work.path(), "KM2", {"山田", "2", "1"}, "\n2\n");
//   EXPECT_EQ(run.exitStatus, 3);                 // end of input ends a scripted run
//   const auto* screen = run.Find("名前の文字数はいくつですか。？");
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace km::scenario {

// One screen of the log: the program that showed it and its 25 rows (trailing blanks
// removed), taken at a read of input.
struct ScreenShot {
  std::string program;
  std::vector<std::string> rows;

  // Row r (1..25); empty beyond the rows logged.
  std::string Row(int r) const {
    return r >= 1 && r <= static_cast<int>(rows.size()) ? rows[r - 1] : std::string();
  }
  std::string Text() const {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
  }
  bool Contains(std::string_view s) const { return Text().find(s) != std::string::npos; }
  // True when some row is exactly the text.
  bool HasRow(std::string_view s) const {
    for (const std::string& row : rows) {
      if (row == s) return true;
    }
    return false;
  }
  // The rows joined without line ends: a text that wrapped across rows reads whole.
  std::string Joined() const {
    std::string text;
    for (const std::string& row : rows) text += row;
    return text;
  }
};

struct RunResult {
  int exitStatus = -1;  // -1: killed after the time limit or by a signal
  std::vector<ScreenShot> screens;
  std::string output;  // what the programs wrote to standard output and error
  int signal = 0;      // the signal that ended the programs, 0 when they exited

  // The first screen (from index from on) containing the text; nullptr when none.
  const ScreenShot* Find(std::string_view s, std::size_t from = 0) const {
    for (std::size_t i = from; i < screens.size(); ++i) {
      if (screens[i].Contains(s)) return &screens[i];
    }
    return nullptr;
  }
  // Index of that screen, or screens.size() when none.
  std::size_t IndexOf(std::string_view s, std::size_t from = 0) const {
    for (std::size_t i = from; i < screens.size(); ++i) {
      if (screens[i].Contains(s)) return i;
    }
    return screens.size();
  }
  std::size_t Count(std::string_view s) const {
    std::size_t n = 0;
    for (const ScreenShot& screen : screens) n += screen.Contains(s) ? 1 : 0;
    return n;
  }
};

// Splits a screen log into its screens.
inline std::vector<ScreenShot> ParseScreenLog(const std::string& log) {
  std::vector<ScreenShot> screens;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("--- screen", 0) == 0) {
      ScreenShot shot;
      std::string rest = line.substr(10);
      while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
      shot.program = rest;
      screens.push_back(std::move(shot));
    } else if (!screens.empty()) {
      screens.back().rows.push_back(line);
    }
  }
  return screens;
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh work directory made from a fixture under tests/fixtures; removed at the end.
class WorkDir {
 public:
  explicit WorkDir(const std::string& fixture) {
    std::string pattern = (std::filesystem::temp_directory_path() / "km_scenario_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    path_ = root_ / "work";
    std::filesystem::copy(std::filesystem::path(KM_SOURCE_DIR) / "tests" / "fixtures" / fixture,
                          path_, std::filesystem::copy_options::recursive);
  }
  ~WorkDir() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  // The work directory.
  const std::filesystem::path& path() const { return path_; }
  // A file of the work directory.
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // Beside the work directory, for the log and the answers.
  const std::filesystem::path& root() const { return root_; }

  std::string Read(const std::string& name) const { return ReadWholeFile(path_ / name); }
  void Write(const std::string& name, std::string_view bytes) const {
    WriteWholeFile(path_ / name, bytes);
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path path_;
};

struct RunOptions {
  std::string clock = "2026-12-20 10:00:00";                     // KM_CLOCK
  std::filesystem::path binDir = KM_BIN_DIR;                     // where the programs are
  std::vector<std::pair<std::string, std::string>> environment;  // further variables
  int timeoutSeconds = 60;
  // When signal is set, the answers come through a pipe that stays open, and the signal is
  // sent once the screen log holds signalAtScreen screens (the program then waits at that
  // read, or is about to).
  int signal = 0;
  std::size_t signalAtScreen = 0;
};

// The number of screens in a screen log.
inline std::size_t ScreenCount(const std::string& log) {
  std::size_t n = log.rfind("--- screen", 0) == 0 ? 1 : 0;
  for (std::size_t at = log.find("\n--- screen"); at != std::string::npos;
       at = log.find("\n--- screen", at + 1)) {
    ++n;
  }
  return n;
}

// Runs program (from options.binDir) in the work directory with the start arguments, the
// answers as standard input, no delays, a fixed clock and a fresh screen log.  Hand-overs
// replace the process, so the whole chain of programs is waited for.
inline RunResult RunProgram(const WorkDir& work, const std::string& program,
                            const std::vector<std::string>& args, const std::string& answers,
                            const RunOptions& options = {}) {
  const std::filesystem::path answersFile = work.root() / "answers.txt";
  const std::filesystem::path logFile = work.root() / "screen.log";
  const std::filesystem::path outputFile = work.root() / "output.txt";
  WriteWholeFile(answersFile, answers);
  std::filesystem::remove(logFile);
  const std::string binary = (options.binDir / program).string();

  RunResult result;
  int pipeFds[2] = {-1, -1};
  if (options.signal != 0 && ::pipe(pipeFds) != 0) return result;
  const pid_t pid = ::fork();
  if (pid < 0) return result;
  if (pid == 0) {
    if (::chdir(work.path().c_str()) != 0) ::_exit(126);
    const int in = options.signal != 0 ? pipeFds[0] : ::open(answersFile.c_str(), O_RDONLY);
    if (pipeFds[1] >= 0) ::close(pipeFds[1]);
    const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) ::_exit(126);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::setenv("KM_DELAY_UNIT_US", "0", 1);
    ::setenv("KM_CLOCK", options.clock.c_str(), 1);
    ::setenv("KM_SCREEN_LOG", logFile.c_str(), 1);
    for (const auto& [name, value] : options.environment) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  if (options.signal != 0) {
    ::close(pipeFds[0]);
    ::signal(SIGPIPE, SIG_IGN);  // a program that ended early must not end the test
    for (std::size_t at = 0; at < answers.size();) {
      const ssize_t n = ::write(pipeFds[1], answers.data() + at, answers.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
  int status = 0;
  bool signalled = false;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (options.signal != 0 && !signalled &&
        ScreenCount(ReadWholeFile(logFile)) >= options.signalAtScreen) {
      ::kill(pid, options.signal);
      signalled = true;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (pipeFds[1] >= 0) ::close(pipeFds[1]);
  if (status != -1 && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (status != -1 && WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.screens = ParseScreenLog(ReadWholeFile(logFile));
  result.output = ReadWholeFile(outputFile);
  return result;
}

// Answers as standard input: one line each.
inline std::string Lines(const std::vector<std::string>& answers) {
  std::string text;
  for (const std::string& a : answers) text += a + "\n";
  return text;
}

// The answers of a followed by those of b.
inline std::vector<std::string> Concat(std::vector<std::string> a,
                                       const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs f with the work directory as the current directory (for the readers of the files
// of the current directory).
template <typename F>
auto InWork(const WorkDir& work, F f) {
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(work.path());
  auto result = f();
  std::filesystem::current_path(old);
  return result;
}

// A record file of 16-bit little-endian integers (e.g. a condition-table category of
// 4-byte records: width 4).
inline std::string Int16Records(const std::vector<int>& values, int width = 2) {
  std::string bytes;
  for (int v : values) {
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
    bytes.append(static_cast<std::size_t>(width - 2), '\0');
  }
  return bytes;
}

}  // namespace km::scenario
