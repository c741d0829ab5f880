#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace kelvoran {

/// Runs a test's body as a user whom the modes of files bind, which root is not. Under root it runs in a child
/// process as `nobody`, whose failures count as the test's own.
template <class Body>
void asUnprivileged(const Body& body) {
  if (geteuid() != 0) {
    body();
    return;
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t nobody = 65534;
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0;
    if (dropped) body();
    std::cout.flush();
    std::fflush(nullptr);
    _exit(!dropped ? 2 : testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "as nobody, status " << status;
}

}  // namespace kelvoran
