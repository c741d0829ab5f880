#pragma once

#include <QKeyEvent>
#include <functional>
#include <vector>

#include "desktop/editor.h"
#include "desktop/reach.h"

namespace kelvoran {

/// The keyboard's focus. Tab walks what a player can reach, in reading order, the open dialog's controls first; keys
/// press, slide, step through a list and scroll it. A ring shows the focus from the first key to the next tap.
class Keyboard {
 public:
  Keyboard(Canvas& scene, Editor& editor) : scene_(scene), editor_(editor) {}

  /// Forgets the focus, since the controls it knew may be gone.
  void setRoot(Control* root);
  bool walks(const Control* root) const { return root_ == root; }
  /// Asked first on Enter and Space: true if it took the key, whatever has focus.
  void onProceed(std::function<bool()> proceed) { proceed_ = std::move(proceed); }
  /// Opens a dropdown's options, as a tap does; without it Enter steps to the next option.
  void onOptions(std::function<void(Control&)> open) { openOptions_ = std::move(open); }
  /// Gives the focus to the control, with its ring, as for a menu that opens at its chosen entry.
  void show(Control* control);
  /// Takes the key if it is one of the keyboard's, and tells whether it did.
  bool press(const QKeyEvent& event);
  /// A tap hides the ring and moves the focus to what it tapped, so that Tab goes on from there.
  void tapped(Control& control);
  /// After the scene has changed: a dialog that opens takes the focus, and where the focused control has gone, focus
  /// moves back to what opened its dialog, or else to the next control in order.
  void follow();
  const Control* focused() const { return focus_; }
  /// While a menu of options is open over the scene, its own ring shows where the keys are, and this one waits.
  void setCovered(bool covered);

 private:
  /// What Tab walks now, in its order, which it also keeps as the last walk.
  std::vector<Control*> walk();
  bool isInWalk(const Control* control);
  void focus(Control* control);
  void showRing();
  void step(int by);
  void activate();
  /// Moves a slider or a dropdown, or goes to the cell beside in a grid.
  void adjust(int by);
  /// Moves to the row above or below in the focused control's list, or the cell above or below in its grid.
  void moveWithin(int by);
  void scroll(int key);
  /// The focused control's list, else the list that holds most of what is within reach.
  View* listToScroll();

  Canvas& scene_;
  Editor& editor_;
  Control* root_ = nullptr;
  std::function<bool()> proceed_;
  std::function<void(Control&)> openOptions_;
  Control* focus_ = nullptr;
  /// A dialog that is open, and where the focus was before it took it; only compared, for either may be gone.
  struct Opened {
    const Control* dialog;
    const Control* opener;
  };
  /// The open dialogs, each over the one before, as a confirm box over the settings.
  std::vector<Opened> opened_;
  const Control* dialog_ = nullptr;
  /// The walk as it last stood, to find the next control when the focused one goes; only compared.
  std::vector<const Control*> lastWalk_;
  /// The scene's arrangement when the focus last followed it, and where the focused control stood then.
  int followed_ = -1;
  QRectF followedAt_;
  bool ringShown_ = false;
  bool covered_ = false;
};

}  // namespace kelvoran
