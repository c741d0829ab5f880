#pragma once

#include "research/catalogue.h"
#include "research/science.h"
#include "scene/stage.h"

namespace kelvoran {

/// The row of a research item or a milestone.
inline Control& techRow(Stage& ui, Tech tech) {
  Control& button = ui.useScience.buttons[tech].setText(titleOf(tech));
  button.onAction([&ui, tech] { ui.useScience.SwitchScience(tech); });
  Control& help = ui.helpButton(topicOf(tech));
  if (tech == Tech::IField) help.alsoNamed("IFieldhelp");
  if (tech == Tech::Monkey_Majik) help.alsoNamed("Monkey_Majik_help");
  return ui.itemRow(button, {help});
}

}  // namespace kelvoran
