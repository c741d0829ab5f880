#include "realm/chakra.h"
#include "research/science.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

/// The level stands over the price, at the button's right end, both as small as a caption, so that in a grid of two
/// they keep to one line each.
Control& itemButton(Stage& ui, Chakra::Item& item) {
  return item.button.add(ui.panel({item.level.look(Look::caption).fontSize(20).align(Align::right),
                                   item.price.look(Look::caption).fontSize(18).align(Align::right)})
                             .spacing(0));
}

Control& trainingButton(Stage& ui, Training training, Resource resource) {
  Chakra& dojo = ui.useChakra;
  return itemButton(ui, dojo.item(training, resource)).onAction([&dojo, training, resource] {
    dojo.train(training, resource);
  });
}

/// The ordinary resources' trainings of one kind, under the topic that they share.
Control& resourceTrainings(Stage& ui, Training training, std::string_view heading, const std::string& topic) {
  Control& grid = ui.grid(2);
  for (const Resource resource : ordinaryResources()) {
    Control& help = ui.helpButton(topic).named(nameOf(training, resource) + "help");
    grid.add(ui.itemRow(trainingButton(ui, training, resource).fontSize(22), {help}));
  }
  return ui.panel({ui.row({ui.heading(heading).stretch(), ui.helpButton(topic)}), grid});
}

}  // namespace

void layOutChakra(Stage& ui) {
  Chakra& dojo = ui.useChakra;
  Control& list = ui.list({
      ui.itemRow(trainingButton(ui, Training::production, chakra), {ui.helpButton("查克拉生产help")}),
      ui.itemRow(trainingButton(ui, Training::cap, chakra), {ui.helpButton("查克拉上限help")}),
      resourceTrainings(ui, Training::production, "全局生产", "查克拉全局help"),
      resourceTrainings(ui, Training::cap, "资源上限", "查克拉资源上限help"),
      ui.heading("精通"),
  });
  for (const Mastery mastery : all<Mastery>()) {
    Control& button = itemButton(ui, dojo.item(mastery)).onAction([&dojo, mastery] { dojo.train(mastery); });
    list.add(ui.itemRow(button, {ui.helpButton(cat(nameOf(mastery), "help"))}));
  }
  ui.dialog(dojo.ChakraMenu, {.title = "精神修炼"}, {dojo.ChakraNum, list}).onShow([&dojo] { dojo.ChakraCheck(); });
  ui.useScience.ChakraButton.alsoNamed("OpenChakraMenu").alsoNamed("精神修炼").onAction([&dojo] {
    dojo.ChakraMenu.show();
  });
}

}  // namespace kelvoran
