// Helpers of the tests that touch files.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace km {

// A fresh temporary directory as the current directory for the life of the object; the
// old current directory comes back and the temporary one goes away afterwards.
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

// Forks a child that repeats work() until it is killed with SIGKILL after a random short
// delay, kills times; after each kill check() looks at what the child left.
inline void KillWhileRepeating(int kills, int maxDelayUs, const std::function<void(int)>& work,
                               const std::function<void()>& check) {
  std::mt19937 random(5);
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        for (int i = 1;; ++i) work(i);
      } catch (...) {
        ::_exit(1);
      }
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(1000, maxDelayUs)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
    check();
  }
}

}  // namespace km
