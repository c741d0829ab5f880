/*
 * Drives a game through its tree of controls on a simulated clock. An action looks its control up
 * by name, fires it and ends in `settle`, which lets the game catch up and, if the device was told
 * to quit, ends it and launches another on the same platform. References to controls, the record
 * or the links therefore must not be kept across an action, since the game they belong to may be
 * gone.
 */
#include "drive/player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/main_controller.h"
#include "drive/names.h"
#include "help/help.h"

namespace kelvoran {
namespace {

constexpr int framesPerSecond = 60;
/// Rounded up, so that sixty frames make a second in the timers' single precision too.
constexpr float frameTime = 0.016667F;

DiskFiles diskAt(const Path& folder) { return {folder, folder / "shared"}; }

bool contains(const std::vector<Control*>& controls, const Control* control) {
  return std::ranges::find(controls, control) != controls.end();
}

}  // namespace

// The order of the members matters: `temporaryFolder_` must already exist when `disk_` fills it,
// and `platform_` must be complete before the game starts on it. `game_` comes last, so it is also
// destroyed first, while all that it uses still stands.
Player::Player(const PlayerOptions& options)
    : disk_(diskAt(options.dataFolder.empty() ? temporaryFolder_.emplace().path() : options.dataFolder)),
      random_(seededRandom(options.seed)),
      platform_{.clock = clock,
                .files = options.files ? *options.files : disk_,
                .random = *random_,
                .device = device,
                .web = web,
                .audio = audio},
      game_(std::make_unique<Game>(platform_)) {}

Control& Player::tappable(std::string_view name) {
  // A control within reach answers to its other names even where one out of reach has that name as its own.
  const std::vector<Control*> reachable = reachableControls(game_->root());
  const std::vector<Control*> named = controlsNamed(reachable, name);
  // Where none of those that bear the name is within reach, which of them was meant does not matter.
  if (named.empty() && !controlsNamed(allControls(game_->root()), name).empty()) {
    throw PlayError(cat("cannot be tapped now: ", name));
  }
  // With several in reach, or no such name at all, `find` either decides or throws with the
  // reason. What it picks must still pass the test of reach below.
  Control& control = named.size() == 1 ? *named.front() : find(name);
  if (!contains(reachable, &control)) throw PlayError(cat("cannot be tapped now: ", name));
  return control;
}

void Player::tap(Control& control) {
  if (!contains(reachableControls(game_->root()), &control)) {
    throw PlayError(cat("cannot be tapped now: ", control.name()));
  }
  control.tap();
  settle();
}

void Player::press(std::string_view name) {
  Control& control = find(name);
  if (!control.takesInput()) throw PlayError(cat("has no action: ", name));
  control.tap();
  settle();
}

void Player::hold(double seconds, std::string_view name) {
  // Time passes between the pointer's going down and coming up, but `wait` never replaces the
  // game; a quit is acted on only in `settle`, after the last use of this control.
  Control& control = find(name);
  control.pointer(true);
  wait(seconds);
  control.pointer(false);
  control.tap();
  settle();
}

void Player::enter(std::string_view text, std::string_view name) {
  findField(name, true).enter(text);
  settle();
}

void Player::enter(float value, std::string_view name) {
  findField(name, false).enter(value);
  settle();
}

Control& Player::findField(std::string_view name, bool takesText) {
  Control& control = find(name);
  const Kind kind = control.kind();
  if (takesText ? kind != Kind::input : kind != Kind::slider && kind != Kind::dropdown && kind != Kind::toggle) {
    throw PlayError(cat("takes no ", takesText ? "text: " : "number: ", name));
  }
  return control;
}

// A name borne by one control is enough, even out of reach. Among several, the only one in reach
// wins, then the only shown text; failing both, the error lists paths that tell them apart.
Control& Player::find(std::string_view name) {
  const std::vector<Control*> named = controlsNamed(allControls(game_->root()), name);
  if (named.empty()) throw PlayError(cat("no such control: ", name));
  if (named.size() == 1) return *named.front();

  const std::vector<Control*> reachable = controlsNamed(reachableControls(game_->root()), name);
  if (reachable.size() == 1) return *reachable.front();

  // A text cannot be tapped, so of several it is the one in sight.
  const auto inSight = [](const Control* control) { return control->shown() && !control->takesInput(); };
  if (std::ranges::count_if(named, inSight) == 1) return **std::ranges::find_if(named, inSight);

  std::string choices = cat("several controls are named ", name, ":");
  for (const Control* control : named) choices += cat(" ", distinctName(*control, named));
  throw PlayError(choices);
}

// False means that the control exists but is out of reach; an unknown or ambiguous name throws
// from `find` instead.
bool Player::canTap(std::string_view name) { return contains(reachableControls(game_->root()), &find(name)); }

const std::string& Player::text(std::string_view name) {
  // Only the first child is followed at each level. A button ends the descent even if it has
  // children, and its own text is read.
  const Control* control = &find(name);
  while (control->kind() != Kind::button && !control->children().empty()) control = control->children().front();
  return control->text();
}

std::string Player::message() {
  const Help& help = links().useHelp;
  return when(help.helpPanel.visible(), help.helpPanelTxt.text());
}

std::vector<std::string> Player::screen() { return distinctNames(reachableControls(game_->root())); }

void Player::tick() { links().useMain.tick(); }

void Player::refresh() { links().useMain.refresh(); }

void Player::wait(double seconds, const std::function<void(double)>& eachFrame) {
  // Time is rounded to whole frames: 0.02 seconds is 1.2 frames and runs one, while anything under
  // half a frame, or negative, runs none. The clock moves before the frame, so the frame sees the
  // new time.
  for (auto frames = std::llround(seconds * framesPerSecond); frames > 0; --frames) {
    clock.advance(1.0 / framesPerSecond);
    game_->frame(frameTime);
    if (eachFrame) eachFrame(1.0 / framesPerSecond);
  }
}

void Player::away(double seconds) {
  clock.advance(seconds);
  game_->resume();
}

bool Player::close() {
  if (!game_->requestClose()) return false;
  endAndRelaunch();
  return true;
}

void Player::settle() {
  game_->settle();
  // The flag is cleared as it is read, so one quit leads to one relaunch.
  if (std::exchange(device.hasQuit, false)) endAndRelaunch();
}

void Player::endAndRelaunch() {
  game_->close();
  relaunch(0);
}

void Player::relaunch(double seconds) {
  // The old game is destroyed before the clock moves and the new one is made, so two never share
  // the platform. A quit flag left standing would make the next `settle` end the new game as well.
  game_.reset();
  device.hasQuit = false;
  clock.advance(seconds);
  game_ = std::make_unique<Game>(platform_);
}

}  // namespace kelvoran
