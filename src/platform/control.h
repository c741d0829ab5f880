#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layout.h"
#include "platform/text.h"

namespace kelvoran {

enum class Kind : std::uint8_t {
  panel,     ///< children from top to bottom
  row,       ///< children from left to right
  grid,      ///< children in equal columns
  list,      ///< a panel that scrolls
  stack,     ///< children on top of each other, the last in front
  button,    ///< its text, then its children at the right end
  text,      ///< with colour and size tags
  image,     ///< its `picture`
  toggle,    ///< its text and a box, ticked while `isOn`
  slider,    ///< `value` within `range`
  dropdown,  ///< `value` is the index of one of its `options`
  input,     ///< its text, typed or pasted; `hint` shows while it is empty
  bar,       ///< its text over a bar filled to `value`, 0 to 1
  marquee,   ///< one line that has crossed `value` of its way, from beyond the right edge (0) to beyond the left (1)
};

/// The seven colours of a button, which also tint bars and images.
enum class Scheme : std::uint8_t { white, red, green, yellow, grey, faded, blue };

class Control;
using Action = std::function<void()>;
using Children = std::initializer_list<std::reference_wrapper<Control>>;

/// Whoever draws a control. Calls arrive in the middle of the game's handlers, so it must not call back into the game.
class ControlObserver {
 public:
  enum class Change : std::uint8_t { visibility, text, scheme, value, picture, layout, children, toTop, toEnd };

  virtual ~ControlObserver() = default;
  virtual void changed(Control& control, Change change) = 0;
  virtual void destroyed(Control& control) = 0;
};

/// A node of the scene tree. A control does not own its children: they belong to controllers or to the stage, and the
/// whole tree goes at once. Setting a control to what it already shows costs nothing and tells no one.
class Control {
 public:
  struct Range {
    float low = 0;
    float high = 1;
  };

  explicit Control(Kind kind, std::string name = {});
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }

  // Names
  const std::string& name() const { return name_; }
  Control& named(std::string name);
  /// A further name by which scripts find it: its controller's field, its action or its item.
  Control& alsoNamed(std::string name);
  std::span<const std::string> otherNames() const { return otherNames_; }

  // The tree
  Control* parent() const { return parent_; }
  std::span<Control* const> children() const { return children_; }
  Control& add(Control& child);
  Control& add(Children children);
  /// Moves it in front of its siblings.
  void raise();
  bool isWithin(const Control& ancestor) const;

  // Visibility
  bool visible() const { return visible_; }
  /// Visible, and so is everything around it.
  bool shown() const;
  Control& setVisible(bool visible);
  Control& show() { return setVisible(true); }
  Control& hide() { return setVisible(false); }
  /// From now on it appears and disappears with `leader`, as a row does with its item's button.
  Control& shownWith(Control& leader);
  /// From now on it is out of sight while `other` is visible, and back when that hides.
  Control& hiddenWhile(Control& other);
  /// Runs each time it turns visible. Several may be added.
  Control& onShow(Action action);
  /// Runs each time it turns invisible. Several may be added.
  Control& onHide(Action action);
  /// Counts its appearances, so that a timer or an animation can tell when to start again.
  int timesShown() const { return timesShown_; }
  /// Of two controls, the one shown later has the larger number: it orders appearances across the whole tree.
  std::uint64_t lastShown() const { return lastShown_; }
  /// While shown, nothing behind it takes a tap.
  Control& modal();
  bool isModal() const { return modal_; }

  // Content
  const std::string& text() const { return text_; }
  Control& setText(std::string_view text);
  /// `setText(cat(pieces...))` without allocating.
  template <class... Pieces>
  Control& write(const Pieces&... pieces) {
    std::string& draft = emptyDraft();
    (append(draft, pieces), ...);
    return setText(draft);
  }
  Scheme scheme() const { return scheme_; }
  Control& setScheme(Scheme scheme);
  float value() const { return value_; }
  Control& setValue(float value);
  bool isOn() const { return value_ != 0; }
  Control& setOn(bool on) { return setValue(on ? 1 : 0); }
  /// The name of one of the game's pictures, such as "help/3"; empty for none.
  const std::string& picture() const { return picture_; }
  Control& setPicture(std::string_view picture);
  Range range() const { return range_; }
  Control& setRange(float low, float high);
  std::span<const std::string> options() const { return options_; }
  Control& setOptions(std::vector<std::string> options);
  const std::string& hint() const { return hint_; }
  Control& setHint(std::string hint);

  // Layout
  const Layout& layout() const { return layout_; }
  Control& width(int units) { return setLayout(layout_.width, units); }
  Control& height(int units) { return setLayout(layout_.height, units); }
  Control& size(int across, int down) { return width(across).height(down); }
  Control& stretch(int share = 1) { return setLayout(layout_.stretch, share); }
  Control& columns(int count) { return setLayout(layout_.columns, count); }
  Control& lines(int count) { return setLayout(layout_.lines, count); }
  Control& fontSize(int units) { return setLayout(layout_.fontSize, units); }
  Control& padding(int units) { return setLayout(layout_.padding, units); }
  Control& spacing(int units) { return setLayout(layout_.spacing, units); }
  Control& at(float x, float y) { return setLayout(layout_.place, Place{x, y}); }
  Control& align(Align align) { return setLayout(layout_.align, align); }
  Control& face(Face face) { return setLayout(layout_.face, face); }
  Control& look(Look look) { return setLayout(layout_.look, look); }
  Control& mirrored(bool mirrored) { return setLayout(layout_.mirrored, mirrored); }
  Control& column(Column column) { return setLayout(layout_.column, column); }
  Control& leftover(int least = 0) { return setLayout(layout_.leftover, least); }
  Control& claimsRoom() { return setLayout(layout_.claims, true); }
  Control& inFront() { return setLayout(layout_.inFront, true); }
  Control& docks() { return setLayout(layout_.docks, true); }
  Control& wideHeight(int units) { return setLayout(layout_.wideHeight, units); }
  Control& wideWidth(int units) { return setLayout(layout_.wideWidth, units); }
  Control& wideColumns(int count) { return setLayout(layout_.wideColumns, count); }
  Control& fitsColumns() { return setLayout(layout_.fits, true); }
  Control& keepsClear() { return setLayout(layout_.keepsClear, true); }
  /// It is drawn centred on `target`, wherever that is in the tree.
  Control& placeOver(const Control& target);
  const Control* target() const { return target_; }
  /// It stands at the top or the bottom of its stack, whichever leaves `other` in sight; with none, where its place
  /// says.
  Control& keepInSight(const Control* other);
  const Control* keptInSight() const { return keptInSight_; }
  /// Scrolls every list in it back to the top.
  Control& rewind() { return notify(Change::toTop); }
  /// Scrolls a list to its last child.
  Control& scrollToEnd() { return setValue(1).notify(Change::toEnd); }

  // What the player does to it. Setting a control from code fires nothing.
  /// Runs on a tap, or after the player has changed a toggle, slider, dropdown or input. Any kind may have one.
  Control& onAction(Action action);
  /// Told when a pointer goes down on it (true) and when it lifts or leaves (false).
  Control& onPointer(std::function<void(bool down)> listener);
  bool takesInput() const;
  /// Flips a toggle, and runs the action.
  void tap();
  void enter(float value);
  void enter(std::string_view text);
  void pointer(bool down);

  void observe(ControlObserver* observer) { observer_ = observer; }
  ControlObserver* observer() const { return observer_; }

 private:
  using Change = ControlObserver::Change;

  static std::string& emptyDraft();
  Control& notify(Change change);
  void fire();

  template <class Hint, class Value>
  Control& setLayout(Hint& hint, const Value& value) {
    if (hint == value) return *this;
    hint = value;
    return notify(Change::layout);
  }

  Kind kind_;
  Scheme scheme_ = Scheme::white;
  bool visible_ = true;
  bool modal_ = false;
  int timesShown_ = 0;
  std::uint64_t lastShown_ = 0;
  float value_ = 0;
  Range range_;
  std::string text_;
  std::string name_;
  std::string picture_;
  std::string hint_;
  std::vector<std::string> otherNames_;
  std::vector<std::string> options_;
  Layout layout_;
  Control* parent_ = nullptr;
  const Control* target_ = nullptr;
  const Control* keptInSight_ = nullptr;
  ControlObserver* observer_ = nullptr;
  std::vector<Control*> children_;
  std::vector<Control*> followers_;
  std::vector<Control*> yielders_;
  std::vector<Action> onShow_;
  std::vector<Action> onHide_;
  Action action_;
  std::function<void(bool)> onPointer_;
};

/// A control as a controller declares it: `Button buttonContinue{"buttonContinue"};`
template <Kind controlKind>
struct ControlOf : Control {
  ControlOf() : Control(controlKind) {}
  explicit ControlOf(std::string name) : Control(controlKind, std::move(name)) {}
};

using Panel = ControlOf<Kind::panel>;
using Row = ControlOf<Kind::row>;
using Grid = ControlOf<Kind::grid>;
using List = ControlOf<Kind::list>;
using Stack = ControlOf<Kind::stack>;
using Button = ControlOf<Kind::button>;
using Text = ControlOf<Kind::text>;
using Image = ControlOf<Kind::image>;
using Toggle = ControlOf<Kind::toggle>;
using Slider = ControlOf<Kind::slider>;
using Dropdown = ControlOf<Kind::dropdown>;
using Input = ControlOf<Kind::input>;
using Bar = ControlOf<Kind::bar>;
using Marquee = ControlOf<Kind::marquee>;

/// Everything that the player can tap or change now, from back to front: shown, and behind nothing modal.
std::vector<Control*> reachableControls(Control& root);

}  // namespace kelvoran
