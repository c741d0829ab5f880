#include "scene/stage.h"

#include <algorithm>
#include <utility>

#include "core/main_controller.h"
#include "help/help.h"
#include "interface/long_press_event_trigger.h"

namespace kelvoran {
namespace {

constexpr int smallDialogWidth = 640;

}  // namespace

Stage::Stage(const Links& links) : Links(links) {}

Control& Stage::make(Kind kind, Children children) { return owned_.emplace_back(kind).add(children); }

Control& Stage::button(std::string name, std::string_view label, Action action) {
  return make(Kind::button).named(std::move(name)).setText(label).onAction(std::move(action));
}

Control& Stage::helpButton(const std::string& topic) {
  return helpButton(topic, [this, topic] { useHelp.SwitchHelp(topic); });
}

Control& Stage::helpButton(std::string topic, Action action) {
  return button(std::move(topic), "?", std::move(action)).look(Look::help).size(touchSize, touchSize);
}

Control& Stage::stepButton(std::string_view item, int step, Action action) {
  return useLongPressEventTrigger.watch(
      button(cat(item, step < 0 ? "" : "+", step), step < 0 ? "−" : "+", std::move(action)).width(touchSize));
}

Control& Stage::itemRow(Control& button, Children trailing) {
  return row({button.stretch()}).add(trailing).shownWith(button);
}

Control& Stage::opener(std::string_view label, Control& dialog) {
  return button(cat("Open", dialog.name()), label, [&dialog] { dialog.show(); });
}

Control& Stage::tab(Control& select, Control& menu, Children content) {
  const bool first = tabs_.empty();
  tabs_.push_back({&select, &menu});
  select.setOn(first).onAction([this, &menu] { openTab(menu); });
  useMain.SBottom.add(menu.add(content).stretch().setVisible(first));
  return menu;
}

void Stage::openTab(const Control& menu) {
  for (const Tab& tab : tabs_) {
    tab.select->setOn(tab.menu == &menu);
    tab.menu->hide();
  }
  std::ranges::find(tabs_, &menu, &Tab::menu)->menu->show();
}

Control& Stage::dialog(Control& panel, const DialogStyle& style, Children content) {
  // One frame for every dialog: its title at the left and 关闭 at the right of its head, and what confirms at its foot.
  Control& close =
      closeButton(std::string(style.closeName), "关闭", style.onClose ? style.onClose : [&panel] { panel.hide(); });
  panel.hide().look(Look::sheet).add(head(style.title, close)).add(content);
  if (style.confirm) panel.add(style.confirm->look(Look::primary));

  if (style.size == DialogSize::small) floating(panel);
  // A dialog is as high as its content needs, up to the foot of its room, past which its lists scroll; only one that
  // stands for the whole screen fills it. Each stands at the top of its room, and what it covers of the room below it
  // shows dimmed and takes no tap: the player sees where it was opened, and no wall of one colour. A modal one dims the
  // whole window.
  const bool floats = style.size == DialogSize::small;
  const bool overTabs = style.size == DialogSize::lower || style.size == DialogSize::full;
  Control* below = overTabs && !style.modal ? &this->panel().look(Look::scrim).stretch() : nullptr;
  // One over the whole screen of a tall window makes room for the open help, which stands over the upper half there,
  // as one over the tabs leaves it: nothing of the dialog lies under the help. A wide window docks the help beside it.
  const bool wholeScreen = style.size == DialogSize::full || style.size == DialogSize::screen;
  if (style.size == DialogSize::screen) panel.stretch();
  Control& frame = wholeScreen ? this->panel({upperHalf().shownWith(useHelp.helpPanel), panel}).spacing(0) : panel;
  if (below && style.size == DialogSize::full) frame.add(*below);
  Control& layer = (style.size == DialogSize::lower ? this->panel({upperHalf(), panel}).spacing(0) : stack({frame}))
                       .shownWith(panel);
  if (below && style.size == DialogSize::lower) layer.add(*below);
  const Column column = style.size == DialogSize::screen ? Column::whole : Column::second;
  // A modal dialog dims the whole screen, whichever column it stands in. So does a box that floats, which is the only
  // one that floats while it is open.
  if (floats) {
    floatingBoxes_.push_back(&panel);
    layer.onShow([this, &panel] {
      for (Control* other : floatingBoxes_) {
        if (other != &panel) other->hide();
      }
    });
  }
  if (style.modal || floats) {
    layer.look(Look::scrim).modal().column(Column::whole);
    frame.column(column);
  } else {
    layer.column(column);
  }
  (floats ? boxes : dialogs).add(layer.onShow([&layer] { layer.raise(); }));
  if (!floats) dock(panel, layer);
  return panel;
}

Control& Stage::head(std::string_view title, Control& close) {
  return row({text(title).look(Look::title).align(Align::left).stretch(), close.width(120)});
}

Control& Stage::floating(Control& sheet) {
  return sheet.look(Look::sheet).at(0.5F, 0.62F).width(smallDialogWidth).padding(24).spacing(16);
}

void Stage::dock(Control& panel, Control& layer) {
  // One opened from another takes its place, and gives it back as it closes, so that no two stand over each other;
  // Escape then closes the one in front and the other is back. What went out of sight meanwhile stays so.
  Docked& entry = docked_.emplace_back(Docked{.panel = &panel, .layer = &layer, .beneath = {}});
  panel.onShow([this, &entry] {
    for (Docked& other : docked_) {
      if (&other == &entry || !other.panel->visible() || !other.layer->visible()) continue;
      other.layer->hide();
      entry.beneath.push_back(other.layer);
    }
  });
  panel.onHide([this, &entry] {
    for (Control* other : std::exchange(entry.beneath, {})) {
      const auto owner = std::ranges::find(docked_, other, &Docked::layer);
      if (owner->panel->visible()) other->show();
    }
  });
}

Control& Stage::upperHalf(Children children) {
  return *upperHalves_.emplace_back(&stack(children).height(headerHeight + upperHalfHeight).wideHeight(0));
}

Control& Stage::closeButton(std::string name, std::string_view label, Action action) {
  Control& close = button(std::move(name), label, std::move(action)).look(Look::quiet);
  closeButtons_.push_back(&close);
  return close;
}

Control& Stage::timed(Control& control, float seconds) {
  timers_.push_back({.control = &control, .duration = seconds});
  return control.hide();
}

Control& Stage::proceedsOnEnter(Control& button) {
  proceeds_.push_back(&button);
  return button;
}

void Stage::update(float seconds) {
  const int upper = useMain.STop.layout().height;
  for (Control* half : upperHalves_) half->height(headerHeight + upper);
  // A wide window has the meadow below the rows, so there a split screen makes the rows shorter and the meadow taller:
  // as many whole rows as its height holds, ending at the foot of the last, so that the next shows as no cut sliver.
  const int pitch = counterHeight + counterGap;
  const int rows = (upper - 2 * countersMargin + counterGap) / pitch;
  counters.wideHeight(upper < upperHalfHeight ? countersMargin + rows * pitch - counterGap : 0);
  for (Timer& timer : timers_) {
    Control& control = *timer.control;
    if (!control.visible()) continue;
    if (std::exchange(timer.timesShown, control.timesShown()) != control.timesShown()) timer.elapsed = 0;
    timer.elapsed += seconds;
    if (timer.elapsed >= timer.duration) control.hide();
  }
}

void Stage::escape() {
  // What was opened last closes first, wherever it stands in the tree: a confirm box, then its dialog, then the help.
  const auto openedAt = [](const Control* control) {
    std::uint64_t latest = 0;
    for (; control; control = control->parent()) latest = std::max(latest, control->lastShown());
    return latest;
  };
  Control* latest = nullptr;
  for (Control* control : reachableControls(root)) {
    if (std::ranges::find(closeButtons_, control) == closeButtons_.end()) continue;
    if (!latest || openedAt(control) >= openedAt(latest)) latest = control;
  }
  if (latest) latest->tap();
}

bool Stage::proceed() {
  const std::vector<Control*> reachable = reachableControls(root);
  const auto next = std::find_first_of(reachable.begin(), reachable.end(), proceeds_.begin(), proceeds_.end());
  if (next == reachable.end()) return false;
  (*next)->tap();
  return true;
}

}  // namespace kelvoran
