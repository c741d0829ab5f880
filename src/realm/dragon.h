#pragma once

#include <deque>

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

struct Wish;

/// The dragon of one kind of ball, which grants one wish for a full set.
class Dragon : private Links {
 public:
  struct Choice {
    explicit Choice(const Wish& offered) : wish(offered) {}

    const Wish& wish;
    Button button;
  };

  Dragon(const Links& links, int kind);

  void summon();
  /// Shows the wishes that can be made now, and hides the rest.
  void offerWishes();
  void hear(const Wish& wish);

  Panel menu;
  std::deque<Choice> choices;

 private:
  int& balls();
  void creditHunt();

  int kind_;
};

}  // namespace kelvoran
