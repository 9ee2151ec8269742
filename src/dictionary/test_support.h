// Helpers of the tests that touch files (the work directory and the bytes of a file are
// those of console/test_support.h).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>

#include "console/test_support.h"

namespace km {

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
