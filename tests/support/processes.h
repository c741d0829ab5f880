#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"

namespace kelvoran {

/// Long enough for a loaded machine and a sanitized build; every wait ends as soon as what it waits for has come.
constexpr std::chrono::milliseconds patience = std::chrono::seconds(60);

/// Asks again and again until `until` holds, or `within` has passed, and then gives its last answer.
inline bool waitFor(const std::function<bool()>& until, std::chrono::milliseconds within = patience) {
  for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < within;) {
    if (until()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return until();
}

/// All that is in the file so far; nothing where there is none.
inline std::string contentsOf(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

/// A program that the test starts (a display server, the game, its logger) and what it is given of the test's.
struct Child {
  /// Stands for /dev/null among its descriptors.
  static constexpr int nothing = -1;
  /// Stands for a descriptor that it is started without, as some launchers start programs.
  static constexpr int closed = -2;

  int input = nothing;
  int output = nothing;
  int errors = nothing;
  /// Its descriptors from 3 on.
  std::vector<int> more;
  /// What it is sent as the test's process ends, as on ctest's time-out; none for one that ends with its input.
  std::optional<int> endedBy = SIGKILL;
};

/// Forks, and in the child sets up what `child` says and runs `then`, which ends it by exec or _exit. The child holds
/// none of the test's other descriptors: ctest waits for its output until every holder has closed it, and the child
/// might outlive the test. Gives the child's id, or -1 where it could not be made.
inline pid_t startChild(const Child& child, const std::function<void()>& then) {
  const pid_t test = getpid();
  const pid_t started = fork();
  if (started != 0) return started;
  if (child.endedBy) {
    prctl(PR_SET_PDEATHSIG, *child.endedBy);
    if (getppid() != test) _exit(1);
  }
  // Each is first raised above every number that it may take, so that none takes another's place before it is moved.
  const int above = 3 + static_cast<int>(child.more.size());
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  std::vector<int> given{child.input, child.output, child.errors};
  given.insert(given.end(), child.more.begin(), child.more.end());
  for (int& from : given) {
    if (from == Child::closed) continue;
    from = fcntl(from == Child::nothing ? null : from, F_DUPFD_CLOEXEC, above);
    if (from < 0) _exit(127);
  }
  for (int at = 0; at < static_cast<int>(given.size()); ++at) {
    if (given[at] == Child::closed) {
      close(at);
    } else if (dup2(given[at], at) < 0) {
      _exit(127);
    }
  }
  close_range(above, ~0U, 0);
  then();
  _exit(127);
}

}  // namespace kelvoran
