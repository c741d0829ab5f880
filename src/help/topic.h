#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelvoran {

class Help;
struct Economy;
struct GameDate;

/// What a topic may know when it is opened.
struct Facts {
  const GameDate& g;
  const Economy& economy;
  int hour = 0;
};

/// A piece of a topic: fixed, or a function of the record or of all the facts.
template <class Value>
class Live {
 public:
  Live() = default;
  Live(Value fixed) : fixed_(std::move(fixed)) {}
  Live(const char* fixed)
    requires std::same_as<Value, std::string>
      : fixed_(fixed) {}

  template <std::invocable<const GameDate&> Compose>
  Live(Compose compose)
      : compose_([compose = std::move(compose)](const Facts& facts) { return Value(compose(facts.g)); }) {}

  template <std::invocable<const Facts&> Compose>
  Live(Compose compose) : compose_(std::move(compose)) {}

  Value operator()(const Facts& facts) const { return compose_ ? compose_(facts) : fixed_; }

 private:
  Value fixed_{};
  std::function<Value(const Facts&)> compose_;
};

/// One page of the help panel. Its links are in help/links.cpp.
struct Topic {
  std::string name;
  Live<std::string> text = {};
  Live<std::string> secondLine = {};
  Live<int> picture = {};
  /// For the few topics that also bring up a panel of their own.
  void (*onOpen)(Help&) = nullptr;
  /// For those that show only a page of their own: the help panel stays as it was.
  void (*ownPage)(Help&, const Facts&) = nullptr;
};

using Topics = std::vector<Topic>;

}  // namespace kelvoran
