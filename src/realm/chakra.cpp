/*
 * Sells training levels and masteries for chakra and keeps their buttons up to date. Both `train`
 * overloads look up the next price and hand the level to `buy` by reference, so a purchase changes
 * the game state directly and then redraws the menu. A price of 0 means that the highest level is
 * reached, and purchase and display both rely on that.
 */
#include "realm/chakra.h"

#include "core/item_controls.h"
#include "core/main_controller.h"
#include "core/state/numbers.h"
#include "help/help.h"

namespace kelvoran {
namespace {

void label(Chakra::Item& item, std::string_view name, int group, int index) {
  const std::string element = cat(group, "[", index, "]");
  item.button.named(std::string(name)).alsoNamed("ChakraButton" + element).setText(name).hide();
  item.level.named("ChakraButtonLv" + element);
  item.price.named("ChakraButtonCost" + element);
}

}  // namespace

Chakra::Chakra(const Links& links) : Controller(links) {
  for (const Resource resource : all<Resource>()) {
    // Chakra takes index 0 in the control names instead of its own number; the arrays are still
    // indexed by the resource itself.
    const int index = resource == chakra ? 0 : number(resource);
    label(productions_[resource], nameOf(Training::production, resource), 1, index);
    label(caps_[resource], nameOf(Training::cap, resource), 2, index);
  }
  for (const Mastery mastery : all<Mastery>()) label(masteries_[mastery], nameOf(mastery), 3, number(mastery));
}

void Chakra::train(Training training, Resource resource) {
  int& level = trainingLevel(gameDate, training, resource);
  buy(level, nextPrice(gameDate, training, resource, level));
}

void Chakra::train(Mastery mastery) {
  const int price = nextPrice(gameDate, mastery);
  // Of the masteries that share the allowance, only 吟诗的极限 is silent at its highest level.
  if (price == 0 && mastery == Mastery::吟诗的极限) return;
  // Masteries under the shared allowance get one message for all three obstacles, a full level
  // included. The others fall through to `buy`, which is silent at the highest level.
  if (sharesAllowance(mastery) && (price == 0 || gameDate.stock[chakra] < price || allowanceSpent(gameDate))) {
    useHelp.GetHelp("查克拉不足或超过合计上限");
    return;
  }
  buy(gameDate.chakraBuff3[mastery], price);
}

void Chakra::buy(int& level, int price) {
  // Without this, a price of 0 would pass the stock test below and raise the level past its
  // highest for free.
  if (price == 0) return;
  if (gameDate.stock[chakra] < price) {
    useHelp.GetHelp("查克拉不足");
    return;
  }
  gameDate.stock[chakra] -= price;
  ++level;
  ChakraCheck();
}

void Chakra::ChakraCheck() {
  // Nothing is redrawn while the menu is hidden, so it has to be called again once the menu is
  // visible.
  if (!ChakraMenu.visible()) return;
  ChakraNum.write("精神修炼 查克拉：", ShowNum(gameDate.stock[chakra]));
  for (const Training training : {Training::production, Training::cap}) {
    for (const Resource resource : all<Resource>()) {
      const int level = trainingLevel(gameDate, training, resource);
      ShowButton(item(training, resource), level, nextPrice(gameDate, training, resource, level));
    }
  }
  for (const Mastery mastery : all<Mastery>()) {
    // Buttons start hidden and `ShowButton` is what shows them, so a mastery stays out of sight
    // until it is revealed.
    if (!isRevealed(gameDate, mastery)) continue;
    const int price = nextPrice(gameDate, mastery);
    // This mastery is measured against the chakra limit, not the stock: with a limit of 500, a
    // price of 800 cannot be saved up for. The others are out of reach once a shared allowance is
    // spent.
    const bool outOfReach = mastery == Mastery::危险修炼精通 ? useMain.economy.Limit[chakra] < price
                                                             : sharesAllowance(mastery) && allowanceSpent(gameDate);
    ShowButton(item(mastery), gameDate.chakraBuff3[mastery], price, outOfReach);
  }
}

void Chakra::ShowButton(Item& item, int level, int price, bool outOfReach) {
  item.level.write("Lv", level);
  if (price == 0) {
    item.price.setText("已满级");
  } else {
    item.price.write("花费", ShowNum(price));
  }
  const Scheme byPrice = price == 0 ? Scheme::green : priceScheme(gameDate.stock[chakra] >= price);
  // Blue overrides the other colours, so a mastery at its highest level also turns blue when the
  // allowance it shares is spent.
  item.button.show().setScheme(outOfReach ? Scheme::blue : byPrice);
}

}  // namespace kelvoran
