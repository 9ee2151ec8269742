// Helpers of every test that touches files: a temporary work directory, raw bytes in and
// out of a file, a file's text in UTF-8, what a command writes, a repeated text, and a run
// as an ordinary user.  Header-only, so that the tests of any area can include it.
#pragma once

#include <grp.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "console/codec.h"

namespace km::test {

// A fresh temporary directory as the current directory for the life of the object; the
// old current directory comes back and the temporary one goes away afterwards.
class TempWorkDir {
 public:
  TempWorkDir() : old_(std::filesystem::current_path()) {
    char name[] = "/tmp/km_work_test_XXXXXX";
    if (::mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = name;
    std::filesystem::current_path(dir_);
  }
  ~TempWorkDir() {
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;

  // The temporary directory (absolute).
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path old_;
  std::filesystem::path dir_;
};

// Raw bytes in and out of a file; a missing file reads as no bytes.
inline void PutBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
inline std::string GetBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// A text file (Shift_JIS) in UTF-8; a missing file reads as the empty text.
inline std::string FileText(const std::string& path) { return SjisToUtf8(GetBytes(path)); }

// What a command, run by the shell, writes on its standard output (pdftotext, pdfinfo).
inline std::string CommandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  char buf[4096];
  for (std::size_t n; pipe && (n = std::fread(buf, 1, sizeof buf, pipe.get())) > 0;) {
    out.append(buf, n);
  }
  return out;
}

// The text s n times over.
inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Runs body in a child process under an ordinary user id, so that permissions bind even
// when the tests run as root; the folder is opened to that user first.  Gives what body
// found wrong, "" when nothing.
inline std::string AsOrdinaryUser(const std::filesystem::path& folder,
                                  const std::function<std::string()>& body) {
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  int out[2];
  if (::pipe(out) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    std::string problem;
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      problem = "could not become an ordinary user";
    } else {
      try {
        problem = body();
      } catch (const std::exception& e) {
        problem = std::string("unexpected: ") + e.what();
      }
    }
    [[maybe_unused]] const ssize_t n = ::write(out[1], problem.data(), problem.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string problem;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the child did not end normally";
  return problem;
}

}  // namespace km::test
