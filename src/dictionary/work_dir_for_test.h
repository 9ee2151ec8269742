// For tests that touch files: a fresh temporary directory as the current directory for
// the life of the object; the old current directory comes back and the temporary one
// goes away afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace km {

class WorkDirForTest {
 public:
  WorkDirForTest() : old_(std::filesystem::current_path()) {
    char name[] = "/tmp/km_work_test_XXXXXX";
    if (::mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = name;
    std::filesystem::current_path(dir_);
  }
  ~WorkDirForTest() {
    std::filesystem::current_path(old_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  WorkDirForTest(const WorkDirForTest&) = delete;
  WorkDirForTest& operator=(const WorkDirForTest&) = delete;

 private:
  std::filesystem::path old_;
  std::filesystem::path dir_;
};

// Raw bytes in and out of a file of the current directory.
inline void PutBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
inline std::string GetBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace km
