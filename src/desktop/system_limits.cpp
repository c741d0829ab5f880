#include "desktop/system_limits.h"

#include <sys/resource.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "platform/text.h"

namespace kelvoran {
namespace {

/// The files that the game may hold open, with room to spare for the music and the network: its window opens, plays,
/// saves and keeps its place as it ends under a limit of 19, and not of 18.
constexpr std::int64_t fewestFiles = 64;

/// The soft limit, which is the one that binds; none where it is not set.
std::optional<std::int64_t> limitOn(__rlimit_resource_t resource) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return static_cast<std::int64_t>(limit.rlim_cur);
}

/// How many threads the whole system runs, which a user's own are among; none where it is not told.
std::optional<std::int64_t> threadsOfTheSystem() {
  // The fourth field of the load is the running and all the threads: "1/2345".
  std::ifstream load("/proc/loadavg");
  std::string skipped;
  std::string threads;
  load >> skipped >> skipped >> skipped >> threads;
  const std::size_t slash = threads.find('/');
  if (!load || slash == std::string::npos) return std::nullopt;
  const std::string_view all = std::string_view(threads).substr(slash + 1);
  std::int64_t count = 0;
  if (std::from_chars(all.data(), all.data() + all.size(), count).ec != std::errc()) return std::nullopt;
  return count;
}

}  // namespace

void raiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

std::optional<std::string> tooFewFiles() {
  const std::optional<std::int64_t> files = limitOn(RLIMIT_NOFILE);
  if (!files || *files >= fewestFiles) return std::nullopt;
  return cat("系统只让游戏同时打开 ", *files, " 个文件（ulimit -n），游戏至少要 ", fewestFiles,
             " 个才能打开窗口，所以没有启动：请提高这个上限后再启动游戏。\nThe system lets the game hold only ", *files,
             " files open at once (ulimit -n), and its window needs at least ", fewestFiles,
             ", so it does not start: raise that limit and start it again.");
}

std::string limitsOnThreads(bool inEnglish) {
  std::string limits;
  // A limit on processes is named only where the user could have reached it.
  const std::optional<std::int64_t> tasks = limitOn(RLIMIT_NPROC);
  const std::optional<std::int64_t> running = threadsOfTheSystem();
  if (tasks && (!running || *running >= *tasks)) {
    limits = inEnglish ? cat("at most ", *tasks, " processes and threads a user (ulimit -u)")
                       : cat("每个用户最多 ", *tasks, " 个进程和线程（ulimit -u）");
  }
  if (const std::string memory = limitOnMemory(inEnglish); !memory.empty())
    limits = limits.empty() ? memory : cat(limits, inEnglish ? ", " : "，", memory);
  if (limits.empty()) return inEnglish ? "the system's limit on threads" : "系统对线程数的上限";
  return limits;
}

std::string limitOnMemory(bool inEnglish) {
  const std::optional<std::int64_t> bytes = limitOn(RLIMIT_AS);
  if (!bytes) return {};
  constexpr std::int64_t megabyte = 1'024 * 1'024;
  return inEnglish ? cat("at most ", *bytes / megabyte, " MB of memory (ulimit -v)")
                   : cat("内存最多 ", *bytes / megabyte, " MB（ulimit -v）");
}

}  // namespace kelvoran
