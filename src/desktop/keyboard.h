#pragma once

#include <QKeyEvent>
#include <functional>
#include <optional>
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
  /// It walks a menu of options, where Alt with Up or Down takes the focused option as Return does.
  void walkOptions() { walksOptions_ = true; }
  /// Gives the focus to the control, with its ring, as for a menu that opens at its chosen entry.
  void show(Control* control);
  /// Takes the key if it is one of the keyboard's, and tells whether it did.
  bool press(const QKeyEvent& event);
  /// A letter typed while an input has the focus begins its typing, as in a field of any program; tells whether it did,
  /// so that the key goes on to the input.
  bool typeInto(const QKeyEvent& event);
  /// A press of the pointer anywhere hides the ring; the focus stays.
  void hideRing();
  /// A key taken elsewhere, as by a menu of options over the scene, shows the ring again where the focus is.
  void showRingAgain();
  /// A tap hides the ring and moves the focus to what it tapped, so that Tab goes on from there.
  void tapped(Control& control);
  /// After the scene has changed: a screen that covers the window opens with the focus on its first control, a dialog
  /// that opens takes the focus, and where the focused control has gone, focus moves back to what opened its dialog,
  /// or else to what stands in its place, or nearest to it, in its panel.
  void follow();
  const Control* focused() const { return focus_; }
  /// The game has refreshed what it shows: whatever was to come in the place of a control that went has come.
  void refreshed();
  /// While a menu of options is open over the scene, its own ring shows where the keys are, and this one waits.
  void setCovered(bool covered);

 private:
  /// What Tab walks now, in its order.
  std::vector<Control*> walk();
  bool isInWalk(const Control* control);
  /// Where Tab stops in the walk: a tab bar is one stop, at its open tab.
  static std::vector<Control*> stops(const std::vector<Control*>& order);
  /// Where the focus starts on a screen: the front dialog's first control, else the open tab.
  static Control* startOf(const std::vector<Control*>& order);
  /// The innermost panel around the focused control, now gone, that still shows something within reach; none where
  /// only the whole screen does.
  const Control* panelOf(const std::vector<Reach>& reach) const;
  /// What is drawn in the panel where the focused control stood, or else nearest to it.
  static Control* neighbour(const std::vector<Reach>& reach, const Control& panel, const QRectF& was);
  /// Drawn whole in the window.
  bool inSight(const Control& control) const;
  void focus(Control* control);
  void showRing();
  void step(int by);
  /// Enter and Space: what the scene marks to go on with, else the focused control.
  void activate();
  void pressFocused();
  void pressed(const Control& control);
  /// Moves a slider or a dropdown, or goes to the control beside on its line of a list or grid, to the next tab of a
  /// bar, and else to the nearest control that way, or nowhere.
  void adjust(int by);
  /// Moves to the line above or below in the focused control's list or grid, to what stands under it; from its first
  /// or last line, or from a control in none, to the nearest control that way, or nowhere.
  void moveWithin(int by);
  /// Where an arrow from the focused control goes in place of `next`: out of a sheet that docks, back to where the keys
  /// came into it from, where that lies that way; else `next`.
  Control* leaving(Control* next, const std::vector<Reach>& reach, int across, int down) const;
  /// The nearest control in sight that lies wholly that way from the focused one, as the eye finds it; none if none.
  Control* toward(const std::vector<Reach>& reach, int across, int down) const;
  /// Scrolls the list, and takes the focus to its first or last line in sight.
  void scroll(int key);
  /// The keys that scroll, on a control that has ends of its own: a slider, a dropdown, a tab bar. Tells whether the
  /// control took the key.
  bool setsItsEnds(int key);
  /// The focused control's list, else the list that holds most of what is within reach.
  View* listToScroll();

  Canvas& scene_;
  Editor& editor_;
  Control* root_ = nullptr;
  std::function<bool()> proceed_;
  std::function<void(Control&)> openOptions_;
  Control* focus_ = nullptr;
  /// Where the focused control stood as it went, while the game may yet show what comes in its place (the next
  /// creature to tame, at its next refresh): the focus goes to what stands there, unringed, until something comes
  /// there, the while is over or a key is pressed.
  struct Vacated {
    const Control* panel;
    QRectF was;
    /// What the scene tree offered as it went.
    std::vector<Control*> offered;
    /// Whether the game has refreshed since, and shown what it brings there.
    bool refreshed = false;
  };
  /// A dialog that is open, and where the focus was before it took it; only compared, for either may be gone. Where a
  /// control had just gone, as the lesson that taming a creature brings, the dialog gives the focus back to what
  /// stands in its place.
  struct Opened {
    const Control* dialog;
    const Control* opener;
    std::optional<Vacated> vacated;
  };
  /// What the focused control left as a dialog opened: whether it went, what waited in a place that went before, and
  /// where it stood.
  struct Left {
    bool gone;
    std::optional<Vacated> vacated;
    QRectF was;
  };
  /// The phases of following the scene. Where the focused control stood as the focus last followed; none while
  /// nothing has moved since.
  std::optional<QRectF> movedFrom();
  /// A new tree: a screen that covers the window gives the focus to its first control.
  void openScreen(const std::vector<Control*>& inScene);
  /// Where the focus waits for what comes in the place of a control that went, it goes to what stands there: true where
  /// it did.
  bool awaitsPlace(const std::vector<Control*>& inScene);
  /// The dialogs that closed leave; tells the lowest of them, whose opener the focus goes back to.
  std::optional<Opened> leaveClosedDialogs(const Control* opening);
  /// A dialog that opens takes the focus, and keeps where it came from.
  void openDialog(const Control& dialog, const std::optional<Opened>& lowest, const Left& left,
                  const std::vector<Control*>& order);
  /// The focused control went: the focus goes back to what opened its dialog, or to what stands in its place.
  void replaceGone(const std::optional<Opened>& lowest, const QRectF& was, const std::vector<Control*>& inScene,
                   const std::vector<Control*>& order);
  /// The focus is in the dialog, and the one that opens is another.
  bool holdsFocus(const Opened& opened, const Control* opening) const;
  std::optional<Vacated> placeOf(const QRectF& was) const;

  /// The open dialogs, each over the one before, as a confirm box over the settings.
  std::vector<Opened> opened_;
  const Control* dialog_ = nullptr;
  /// What was last pressed, by a key or a tap, outside the sheets that dock, as the "?" that shows a topic in the help:
  /// the focus goes back to it from the help as the help closes. Only compared, for it may be gone.
  const Control* besideSheet_ = nullptr;
  /// What the keys last took the focus into a sheet that docks from: an arrow that leaves the sheet goes back to it.
  /// Only compared, for it may be gone.
  const Control* enteredSheetFrom_ = nullptr;
  /// The scene's arrangement when the focus last followed it, and where the focused control stood then.
  int followed_ = -1;
  QRectF followedAt_;
  std::optional<Vacated> vacated_;
  bool ringShown_ = false;
  /// Until the focus has first followed a new tree.
  bool opening_ = false;
  bool covered_ = false;
  bool walksOptions_ = false;
};

}  // namespace kelvoran
