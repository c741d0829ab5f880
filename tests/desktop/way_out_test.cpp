// What ends the game from within, told as what it is.
#include "desktop/way_out.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "drive/simulation.h"

namespace kelvoran {
namespace {

using testing::HasSubstr;

/// How a process that watches as the game does ends, and what it said on its way.
struct Ended {
  int status = 0;
  std::string said;
};

/// `arrange` runs before the watch begins.
Ended endedBy(const Path& log, const std::function<void()>& body, const std::function<void()>& arrange = [] {}) {
  const pid_t child = fork();
  if (child == 0) {
    const int said = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (said < 0 || dup2(said, STDERR_FILENO) < 0) _exit(127);
    arrange();
    watchTheToolkit();
    // As much of Qt does, and the test's own frame, which would catch it otherwise.
    [&body]() noexcept { body(); }();
    _exit(0);
  }
  Ended ended;
  waitpid(child, &ended.status, 0);
  std::ifstream stream(log);
  std::ostringstream words;
  words << stream.rdbuf();
  ended.said = words.str();
  return ended;
}

void runOut() { throw std::bad_alloc(); }

TEST(WayOut, MemoryThatRunsOutEndsTheGameWithALineThatSaysSoAndNothingElse) {
  const TemporaryFolder folder;
  const Path log = folder.path() / "log";
  const Ended ended = endedBy(log, &runOut);
  EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 1) << "status " << ended.status;
  EXPECT_THAT(ended.said, HasSubstr("内存不够了，游戏无法继续，没有存档就退出了：最近一次写下的存档保持原样。"));
  EXPECT_THAT(ended.said, HasSubstr("The game ran out of memory: it ends unsaved"));
  EXPECT_THAT(ended.said, testing::Not(HasSubstr("terminate called")));

  // A limit on memory is named: here one far above what the process holds.
  const Ended limited = endedBy(log, &runOut, [] {
    constexpr rlim_t room = rlim_t{1} << 50;
    const rlimit limit{.rlim_cur = room, .rlim_max = room};
    setrlimit(RLIMIT_AS, &limit);
  });
  EXPECT_THAT(limited.said, HasSubstr("内存不够了（内存最多 1073741824 MB（ulimit -v））"));

  // Anything else ends the process as the system ends it, with its words.
  const Ended other = endedBy(log, [] { throw std::runtime_error("no such thing"); });
  EXPECT_TRUE(WIFSIGNALED(other.status) && WTERMSIG(other.status) == SIGABRT) << "status " << other.status;
  EXPECT_THAT(other.said, HasSubstr("no such thing"));
  EXPECT_THAT(other.said, testing::Not(HasSubstr("内存")));
}

}  // namespace
}  // namespace kelvoran
