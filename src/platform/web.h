#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kelvoran {

/// The game's own web server.
class Web {
 public:
  /// The body of the page; none where the server could not be reached, took too long, or sent an error or too much,
  /// or where there is no server to ask, and then the reason, in words for the log.
  class Answer {
   public:
    Answer(std::string page) : page_(std::move(page)), arrived_(true) {}
    static Answer failure(std::string reason) {
      Answer answer;
      answer.failure_ = std::move(reason);
      return answer;
    }
    /// A failure before anything was sent: the build names no server.
    static Answer noServer(std::string reason) {
      Answer answer = failure(std::move(reason));
      answer.asked_ = false;
      return answer;
    }

    explicit operator bool() const { return arrived_; }
    /// False where no request went out, as there is no server.
    bool asked() const { return asked_; }
    /// Empty for a failure.
    const std::string& operator*() const { return page_; }
    const std::string& failure() const { return failure_; }

   private:
    Answer() = default;

    std::string page_;
    std::string failure_;
    bool arrived_ = false;
    bool asked_ = true;
  };
  using Receiver = std::function<void(const Answer&)>;

  virtual ~Web() = default;

  /// Asks for a path with its query, and never waits. The receiver runs once, on the main thread: at once, where the
  /// answer is known already.
  virtual void get(std::string_view path, Receiver receiver) = 0;
  /// The receivers of the requests under way will never run.
  virtual void cancelAll() = 0;
};

}  // namespace kelvoran
