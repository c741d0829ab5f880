#pragma once

#include "core/controller.h"
#include "platform/control.h"
#include "realm/chakra_trainings.h"

namespace kelvoran {

/// The dialog 精神修炼, where chakra buys trainings and masteries that outlast the round.
class Chakra : public Controller {
 public:
  struct Item {
    Button button;
    Text level;
    Text price;
  };

  explicit Chakra(const Links& links);

  void update(float /*seconds*/) override { ChakraCheck(); }

  void train(Training training, Resource resource);
  void train(Mastery mastery);

  /// Draws the dialog while it is open.
  void ChakraCheck();

  Item& item(Training training, Resource resource) {
    return (training == Training::production ? productions_ : caps_)[resource];
  }
  Item& item(Mastery mastery) { return masteries_[mastery]; }

  Panel ChakraMenu{"ChakraMenu"};
  Text ChakraNum{"ChakraNum"};

 private:
  void buy(int& level, int price);
  void ShowButton(Item& item, int level, int price, bool outOfReach = false);

  PerResource<Item> productions_;
  PerResource<Item> caps_;
  EnumArray<Mastery, Item, 31> masteries_;
};

}  // namespace kelvoran
