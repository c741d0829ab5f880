#pragma once

#include "core/controller.h"
#include "core/state/overlord_items.h"
#include "platform/control.h"

namespace kelvoran {

/// The tarot dialog (阿卡纳预言). A card is unlocked for good, and then set upright, neutral or reversed for the round.
class Arcana : public Controller {
 public:
  struct CardControls {
    Text label;
    Button unlock;
    Row steps;
  };

  explicit Arcana(const Links& links);

  void ArcanaUnlock(Card card);
  /// Turns a card one step towards upright (1) or reversed (-1).
  void ArcanaLvSet(Card card, int step);
  void ArcanaCheck();

  Panel ArcanaMenu{"ArcanaMenu"};
  Text LimitTxt{"LimitTxt"};
  EnumArray<Card, CardControls, 22> cards;

 private:
  void raise(Card card);
  void lower(Card card);
  /// Why the realm cannot do without what this card gave a step ago; empty where it can.
  std::string_view objection(Card card);
};

}  // namespace kelvoran
