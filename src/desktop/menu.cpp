#include "desktop/menu.h"

#include <algorithm>

namespace kelvoran {
namespace {

constexpr qreal leastWidth = 220;
constexpr int padding = 10;

/// The `Place` that puts something of this length at `start`, or as near as it fits.
float shareFor(qreal start, qreal length, qreal room) {
  return room > length ? static_cast<float>(std::clamp(start / (room - length), 0.0, 1.0)) : 0;
}

}  // namespace

void Menu::open(std::vector<Entry> entries, const QRectF& anchor) {
  canvas_.setRoot(nullptr);
  controls_ = std::make_unique<Controls>();
  auto& [root, outside, choices, buttons, current] = *controls_;
  // Named, as its entries are by their text, so that a script finds the ground that closes it and tells what covers
  // the window while it is open.
  root.add(outside.named("Menu").add(choices).modal().onAction([this] { close(); }));
  choices.look(Look::bubble).padding(padding);
  for (Entry& entry : entries) {
    Control& button =
        buttons.emplace_back().named(entry.text).setText(entry.text).look(entry.current ? Look::primary : Look::quiet);
    if (entry.current) current = &button;
    choices.add(button.onAction([this, action = std::move(entry.action)] {
      close();
      action();
    }));
  }

  // The keys begin at the chosen entry, else at the first.
  if (!current && !buttons.empty()) current = &buttons.front();

  const QSizeF room = canvas_.extent();
  const qreal width = std::max(leastWidth, anchor.width());
  const qreal below = room.height() - anchor.bottom();
  const qreal height = std::min(View(choices).heightFor(width), std::max(below, anchor.top()) - 2 * theme::spacing);
  const qreal top = height < below - theme::spacing ? anchor.bottom() + theme::spacing / 2
                                                    : anchor.top() - theme::spacing / 2 - height;
  choices.size(qRound(width), qRound(height));
  choices.at(shareFor(anchor.left(), width, room.width()), shareFor(top, height, room.height()));
  canvas_.setRoot(&root);
}

void Menu::close() {
  if (controls_) controls_->outside.hide();
}

}  // namespace kelvoran
