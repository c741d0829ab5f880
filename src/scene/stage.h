#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller.h"
#include "core/screen_size.h"
#include "platform/control.h"

namespace kelvoran {

/// The widest that a long text stands, centred in its panel: about 40 characters of body text a line, with a card's
/// padding.
inline constexpr int readableWidth = 1'100;

/// A resource row's height, the gap between two rows and the margin around them.
inline constexpr int counterHeight = 42;
inline constexpr int counterGap = 4;
inline constexpr int countersMargin = 12;

/// How long an achievement or a dragon ball is announced.
inline constexpr float announcementSeconds = 3;

enum class DialogSize : std::uint8_t {
  small,   ///< centred, as high as its content
  lower,   ///< over the tabs, leaving the resources and the help panel in sight
  full,    ///< the whole screen; in a wide window, the middle column
  screen,  ///< the whole screen, in a wide window too
};

struct DialogStyle {
  std::string_view title;
  DialogSize size = DialogSize::lower;
  bool modal = false;
  /// The button that confirms, which stands at the foot; 关闭 stands at the head, as in every dialog.
  Control* confirm = nullptr;
  /// The closing button's name and action, where closing is a handler of its own. That handler hides the dialog.
  std::string_view closeName = "Close";
  Action onClose = {};
};

/// What the screens are laid out with. It owns the controls that no controller needs to know, and does what no
/// controller does: it switches tabs, opens and closes dialogs and takes pop-ups away.
class Stage : public Links {
 public:
  explicit Stage(const Links& links);

  // Plain controls
  Control& make(Kind kind, Children children = {});
  Control& panel(Children children = {}) { return make(Kind::panel, children); }
  Control& row(Children children = {}) { return make(Kind::row, children); }
  Control& stack(Children children = {}) { return make(Kind::stack, children); }
  Control& grid(int columns, Children children = {}) { return make(Kind::grid, children).columns(columns); }
  /// Scrolls, and takes the height that is left.
  Control& list(Children children = {}) { return make(Kind::list, children).stretch(); }
  Control& card(Children children = {}) { return panel(children).look(Look::card); }
  /// A stack that stays as high as the header and the resources, split or not.
  Control& upperHalf(Children children = {});
  Control& spacer() { return panel().stretch(); }
  Control& text(std::string_view text) { return make(Kind::text).setText(text); }
  Control& heading(std::string_view words) { return text(words).look(Look::heading); }
  Control& caption(std::string_view words) { return text(words).look(Look::caption); }
  Control& image(std::string_view picture) { return make(Kind::image).setPicture(picture); }
  Control& button(std::string name, std::string_view label, Action action);

  // The game's own patterns
  /// The square "?" that opens a topic, and bears its name.
  Control& helpButton(const std::string& topic);
  /// The same, where the topic is opened through a screen's own handler.
  Control& helpButton(std::string topic, Action action);
  /// The square "NAME-1" or "NAME+1".
  Control& stepButton(std::string_view item, int step, Action action);
  /// An item's button and what stands at its right. The row is hidden whenever the button is.
  Control& itemRow(Control& button, Children trailing);
  /// A button that opens a dialog, named "Open" and the dialog's name.
  Control& opener(std::string_view label, Control& dialog);

  /// Makes `menu` the panel that the tab button `select` opens.
  Control& tab(Control& select, Control& menu, Children content);
  /// Frames `panel` as a dialog, closed until someone shows it. Bind its refresh with `onShow`.
  Control& dialog(Control& panel, const DialogStyle& style, Children content);
  /// The head of every dialog: its title at the left and the button that closes it at the right.
  Control& head(std::string_view title, Control& close);
  /// Gives a dark sheet the place and measures of a box that floats, as every such box has them.
  Control& floating(Control& sheet);
  /// A button that Escape works too.
  Control& closeButton(std::string name, std::string_view label, Action action);
  /// A button that Enter and Space press while it is within reach, whatever has the keyboard's focus.
  Control& proceedsOnEnter(Control& button);
  /// Hidden now, and hidden again `seconds` after each time it is shown.
  Control& timed(Control& control, float seconds);

  void update(float seconds);
  void escape();
  /// Presses a button that Enter goes to; tells whether there was one.
  bool proceed();

  Stack root{"Scene"};
  Row header;     ///< the ticker and the gear
  Stack meadow;   ///< what walks and speaks, below the resource rows
  List counters;  ///< the resource rows
  Stack notices;  ///< below the resource rows
  /// What the creatures say: below the resource rows too, in front of the creatures and the notices and clear of them.
  Stack speech;
  Stack dialogs;
  /// The boxes that float, each modal: in front of the docked help, which dims behind them as all else does.
  Stack boxes;
  Stack tutorial;  ///< in front of the dialogs
  Stack popUps;    ///< in front of everything, in the meadow; they take no taps

 private:
  struct Tab {
    Control* select;
    Control* menu;
  };

  /// A dialog that stands over the tabs, and those that it stands in place of while it is open.
  struct Docked {
    Control* panel;
    Control* layer;
    std::vector<Control*> beneath;
  };

  struct Timer {
    Control* control;
    float duration;
    float elapsed = 0;
    int timesShown = 0;
  };

  void openTab(const Control& menu);
  void dock(Control& panel, Control& layer);

  std::deque<Control> owned_;
  std::vector<Tab> tabs_;
  std::vector<Control*> upperHalves_;
  std::vector<Timer> timers_;
  std::vector<const Control*> closeButtons_;
  std::vector<const Control*> proceeds_;
  std::vector<Control*> floatingBoxes_;
  std::deque<Docked> docked_;
};

}  // namespace kelvoran
