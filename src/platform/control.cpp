/*
 * Holds the scene tree and the state of its nodes, and tells an observer what changed. Setters
 * called by the game store the value and notify, but run no action; the player's input comes in
 * through tap and enter, which use those setters first and then run the action. Visibility also
 * spreads to linked controls and runs the listeners added for it.
 */
#include "platform/control.h"

#include <algorithm>
#include <utility>

namespace kelvoran {
namespace {

// Walks from back to front. A visible modal control drops everything gathered so far, its own
// ancestors included, before it and its children are added; what comes after it in the tree stays
// reachable. A hidden control is skipped with all below it.
void collectReachable(Control& control, std::vector<Control*>& reachable) {
  if (!control.visible()) return;
  if (control.isModal()) reachable.clear();
  if (control.takesInput()) reachable.push_back(&control);
  for (Control* child : control.children()) collectReachable(*child, reachable);
}

// Starts at 1, so 0 marks a control that has not turned visible since it was made.
std::uint64_t nextAppearance() {
  static std::uint64_t appearances = 0;
  return ++appearances;
}

}  // namespace

Control::Control(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

Control::~Control() {
  if (observer_) observer_->destroyed(*this);
}

Control& Control::named(std::string name) {
  name_ = std::move(name);
  return *this;
}

Control& Control::alsoNamed(std::string name) {
  otherNames_.push_back(std::move(name));
  return *this;
}

Control& Control::add(Control& child) {
  child.parent_ = this;
  children_.push_back(&child);
  return notify(Change::children);
}

Control& Control::add(Children children) {
  for (Control& child : children) add(child);
  return *this;
}

void Control::raise() {
  if (!parent_ || parent_->children_.back() == this) return;
  std::erase(parent_->children_, this);
  parent_->add(*this);
}

bool Control::isWithin(const Control& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool Control::shown() const { return visible_ && (!parent_ || parent_->shown()); }

Control& Control::setVisible(bool visible) {
  if (visible_ == visible) return *this;
  // Set before anyone is told, so that listeners see the new state and a ring of linked controls
  // stops at the check above.
  visible_ = visible;
  if (visible) {
    ++timesShown_;
    lastShown_ = nextAppearance();
  }
  notify(Change::visibility);
  for (Control* follower : followers_) follower->setVisible(visible);
  for (Control* yielder : yielders_) yielder->setVisible(!visible);
  for (const Action& action : visible ? onShow_ : onHide_) action();
  return *this;
}

Control& Control::shownWith(Control& leader) {
  leader.followers_.push_back(this);
  // Takes over the leader's present state at once, as the link passes on only later changes.
  return setVisible(leader.visible_);
}

Control& Control::hiddenWhile(Control& other) {
  other.yielders_.push_back(this);
  return setVisible(!other.visible_);
}

Control& Control::onShow(Action action) {
  onShow_.push_back(std::move(action));
  return *this;
}

Control& Control::onHide(Action action) {
  onHide_.push_back(std::move(action));
  return *this;
}

Control& Control::modal() {
  modal_ = true;
  return *this;
}

Control& Control::setText(std::string_view text) {
  if (text_ == text) return *this;
  text_ = text;
  return notify(Change::text);
}

Control& Control::setScheme(Scheme scheme) {
  // The exchange stores the new scheme and hands back the old one for the comparison.
  return std::exchange(scheme_, scheme) == scheme ? *this : notify(Change::scheme);
}

Control& Control::setValue(float value) {
  return std::exchange(value_, value) == value ? *this : notify(Change::value);
}

Control& Control::setPicture(std::string_view picture) {
  if (picture_ == picture) return *this;
  picture_ = picture;
  return notify(Change::picture);
}

Control& Control::setRange(float low, float high) {
  range_ = {low, high};
  return notify(Change::value);
}

Control& Control::setOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // Three options give 0 to 2, the valid indices.
  return setRange(0, static_cast<float>(options_.size()) - 1);
}

Control& Control::setHint(std::string hint) {
  hint_ = std::move(hint);
  return notify(Change::text);
}

Control& Control::placeOver(const Control& target) {
  target_ = &target;
  return notify(Change::layout);
}

Control& Control::keepInSight(const Control* other) {
  if (keptInSight_ == other) return *this;
  keptInSight_ = other;
  return notify(Change::layout);
}

Control& Control::onAction(Action action) {
  action_ = std::move(action);
  return *this;
}

Control& Control::onPointer(std::function<void(bool)> listener) {
  onPointer_ = std::move(listener);
  return *this;
}

bool Control::takesInput() const { return action_ || kind_ == Kind::toggle || kind_ == Kind::input; }

void Control::tap() {
  // Flipped first, so that the action reads the new state.
  if (kind_ == Kind::toggle) setOn(!isOn());
  fire();
}

void Control::enter(float value) {
  // With a range of 0 to 1, an entered 5 becomes 1. The action runs even where the value stays the
  // same.
  setValue(std::clamp(value, range_.low, range_.high));
  fire();
}

void Control::enter(std::string_view text) {
  setText(text);
  fire();
}

void Control::pointer(bool down) {
  if (onPointer_) onPointer_(down);
}

std::string& Control::emptyDraft() {
  // One buffer for each thread, which spares an allocation per call; its content lasts until the
  // next call on that thread.
  thread_local std::string draft;
  draft.clear();
  return draft;
}

Control& Control::notify(Change change) {
  if (observer_) observer_->changed(*this, change);
  return *this;
}

void Control::fire() {
  // A copy, since the action may rebind this very control.
  if (const Action action = action_) action();
}

std::vector<Control*> reachableControls(Control& root) {
  std::vector<Control*> reachable;
  collectReachable(root, reachable);
  return reachable;
}

}  // namespace kelvoran
