#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "drive/simulation.h"
#include "platform/text.h"
#include "support/processes.h"

namespace kelvoran {

/// An X display of its own for a test that opens the real window, on the first number that is free. The server is the
/// test's alone: it writes into the test's folder and holds none of the test's own descriptors (ctest waits for its
/// output until every holder has closed it), it is stopped and reaped with the test, and it ends with the test's
/// process too where that is killed, as on a time-out.
class XDisplay {
 public:
  /// The server's own words go to `log`.
  explicit XDisplay(Path log) : log_(std::move(log)) {
    start();
    if (!name_.empty() && !answers()) {
      failure_ = cat("Xvfb told display ", name_, " and took no client in time");
      stop();
    }
  }
  ~XDisplay() { stop(); }
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  /// Empty where no server could be had.
  const std::string& name() const { return name_; }
  /// Ends the server at once, as one that crashes.
  void crash() const {
    if (server_ > 0) kill(server_, SIGKILL);
  }
  /// Why there is no display, with all that the server said.
  std::string failure() const { return cat(failure_, "; Xvfb said:\n", contentsOf(log_)); }

 private:
  /// The descriptor on which the server tells its display's number.
  static constexpr int telling = 3;

  void start() {
    std::array<int, 2> told{};
    if (pipe2(told.data(), O_CLOEXEC) != 0) {
      failure_ = "no pipe for Xvfb to tell its display on";
      return;
    }
    const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    server_ = log < 0 ? -1
                      : startChild(
                            {.output = log, .errors = log, .more = {told[1]}, .endedBy = SIGTERM},
                            [] {
                              execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(telling).c_str(), "-screen", "0",
                                     "1280x1024x24", "-nolisten", "tcp", nullptr);
                            });
    if (log >= 0) close(log);
    close(told[1]);
    if (server_ < 0) {
      close(told[0]);
      failure_ = "Xvfb could not be started";
      return;
    }
    // The number comes with its line break, in one write or in several: it is read up to that, or to the end.
    std::string number;
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
      pollfd waiting{.fd = told[0], .events = POLLIN, .revents = 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
      char next = 0;
      if (read(told[0], &next, 1) != 1 || next == '\n') break;
      number += next;
    }
    close(told[0]);
    if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) {
      name_ = ":" + number;
      return;
    }
    failure_ = number.empty() ? "Xvfb told no display" : cat("Xvfb told no display but “", number, "”");
    stop();
  }

  bool answers() {
    const std::string asked = cat("DISPLAY=", name_, " xdotool getdisplaygeometry >/dev/null 2>&1");
    bool answered = false;
    waitFor([&] {
      answered = std::system(asked.c_str()) == 0;
      if (!answered && waitpid(server_, nullptr, WNOHANG) == server_) server_ = -1;
      return answered || server_ < 0;
    });
    return answered;
  }

  void stop() {
    name_.clear();
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = -1;
  }

  Path log_;
  pid_t server_ = -1;
  std::string name_;
  std::string failure_;
};

}  // namespace kelvoran
