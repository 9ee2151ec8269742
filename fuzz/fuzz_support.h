// Shared pieces of the fuzz targets: a work directory of the process's own (the readers
// take their files from the current directory), files written whole, and the input cut
// into parts.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"

namespace km::fuzz {

// Makes a fresh directory the current directory, once, and removes it at exit.  It lies
// under TMPDIR when set, else in memory (/dev/shm) where there is one: the rewrites
// flush every file to disk, which a disk makes slow.
inline void EnterWorkDirectory() {
  static const bool entered = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    if (!(tmp && *tmp) && std::filesystem::is_directory("/dev/shm")) base = "/dev/shm";
    static std::string dir = base + "/km_fuzz_XXXXXX";
    if (!::mkdtemp(dir.data()) || ::chdir(dir.c_str()) != 0) {
      std::perror("km fuzz work directory");
      std::abort();
    }
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
    });
    return true;
  }();
  (void)entered;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
  km::RewriteFileAtomic(path, bytes);
}

// The file's bytes, or "<missing>" when it does not exist.
inline std::string FileOrMissing(const std::string& path) {
  return km::FileExists(path) ? km::ReadFileBytes(path) : std::string("<missing>");
}

// Splits the input at every occurrence of the separator (a byte sequence unlikely in
// the files themselves), at most parts pieces; the last piece keeps the rest.
inline std::vector<std::string> Split(std::string_view data, std::string_view separator,
                                      std::size_t parts) {
  std::vector<std::string> out;
  while (out.size() + 1 < parts) {
    const std::size_t at = data.find(separator);
    if (at == std::string_view::npos) break;
    out.emplace_back(data.substr(0, at));
    data.remove_prefix(at + separator.size());
  }
  out.emplace_back(data);
  return out;
}

// A failed property: report it and abort, so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

inline void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

}  // namespace km::fuzz
