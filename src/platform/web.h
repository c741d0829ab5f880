#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvoran {

/// The game's own web server.
class Web {
 public:
  /// The body of the page; none where the server could not be reached, took too long, or sent an error or too much.
  using Answer = std::optional<std::string>;
  using Receiver = std::function<void(const Answer&)>;

  virtual ~Web() = default;

  /// Asks for a path with its query, and never waits. The receiver runs once, on the main thread: at once, where the
  /// answer is known already.
  virtual void get(std::string_view path, Receiver receiver) = 0;
  /// The receivers of the requests under way will never run.
  virtual void cancelAll() = 0;
};

}  // namespace kelvoran
