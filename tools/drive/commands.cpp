#include "drive/commands.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "core/main_controller.h"
#include "core/state/fields.h"
#include "core/state/growth.h"
#include "drive/names.h"
#include "drive/records.h"
#include "platform/strings.h"

namespace kelvoran {
namespace {

using Json = nlohmann::ordered_json;

/// Takes the first word off the text.
std::string_view takeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find(' '));
  text = trimmed(text.substr(word.size()));
  return word;
}

/// Takes the first JSON value off the text; a quoted one may hold blanks.
Json takeJson(std::string_view& text) {
  if (!text.starts_with('"')) return Json::parse(takeWord(text));
  std::istringstream stream{std::string(text)};
  Json value;
  stream >> value;
  text = trimmed(text.substr(static_cast<std::size_t>(stream.tellg())));
  return value;
}

template <class Number>
Number parseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw PlayError(cat("not a number: ", text));
  return value;
}

double parseSeconds(std::string_view text) {
  constexpr double millennium = 3.2e10;
  const auto seconds = parseNumber<double>(text);
  if (std::isnan(seconds) || std::abs(seconds) > millennium) throw PlayError(cat("too long a time: ", text));
  return seconds;
}

/// A field of the record, or one element of it: `Politics3[1]`.
struct FieldPath {
  explicit FieldPath(std::string_view path) : field(findField(path.substr(0, path.find('[')))) {
    if (!field) throw PlayError(cat("no such field: ", path));
    const std::string_view subscript = path.substr(field->key.size());
    if (subscript.empty()) return;
    index = subscript.ends_with(']') ? parseNumber<int>(subscript.substr(1, subscript.size() - 2)) : -1;
    if (index < 0 || index >= field->length) throw PlayError(cat("no such element: ", path));
  }

  bool wholeArray() const { return field->length > 0 && index < 0; }

  const Field* field;
  int index = -1;
};

template <class Value>
Json toJson(const Value& value) {
  return value;
}

/// Widened as it reads, so that 3.62 is not 3.619999885559082.
Json toJson(float value) {
  std::array<char, 32> digits{};
  return parseNumber<double>({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr});
}

template <class Value>
Value fromJson(const Json& json) {
  if constexpr (std::signed_integral<Value>) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<Value>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<Value>(json.get<std::int64_t>());
    if (!fits) throw PlayError(cat("does not fit the field: ", json.dump()));
  }
  return json.get<Value>();
}

Json readElement(const GameDate& g, const Field& field, int index) {
  return std::visit([](const auto* value) { return toJson(*value); }, field.element(g, index));
}

Json readField(const GameDate& g, const Field& field) {
  if (field.length == 0) return readElement(g, field, 0);
  Json elements = Json::array();
  for (int index = 0; index < field.length; ++index) elements.push_back(readElement(g, field, index));
  return elements;
}

int readFigure(const Economy& economy, std::string_view name) {
  if (name == "AllBuff") return economy.AllBuff;
  if (name == "BuffLimit") return economy.BuffLimit;
  for (const auto& [ending, figures] : {std::pair{"Limit", &economy.Limit},
                                        {"LimitPlus", &economy.LimitPlus},
                                        {"Plus", &economy.Plus},
                                        {"Buff", &economy.Buff},
                                        {"BuffR", &economy.BuffR}}) {
    for (const Resource resource : all<Resource>()) {
      if (name == cat(keyOf(resource), ending)) return (*figures)[resource];
    }
  }
  throw PlayError(cat("no such field: Main.", name));
}

/// The main controller's own fields, beside the figures of the economy.
Json readMain(Player& player, std::string_view name) {
  const Main& main = player.links().useMain;
  if (name == "LvUpTime") return toJson(main.LvUpTime);
  if (name == "Leave") return main.Leave;
  if (name == "GameReLoad") return player.links().session.GameReLoad;
  if (name == "Creep") return toJson(growth(player.record()).Creep);
  return readFigure(main.economy, name);
}

Json get(Player& player, std::string_view name) {
  constexpr std::string_view ofMain = "Main.";
  if (name.starts_with(ofMain)) return readMain(player, name.substr(ofMain.size()));
  if (name == "*") {
    Json record;
    for (const Field& field : fields()) record[field.key] = readField(player.record(), field);
    return record;
  }
  const FieldPath path(name);
  return path.index < 0 ? readField(player.record(), *path.field)
                        : readElement(player.record(), *path.field, path.index);
}

void set(Player& player, std::string_view arguments) {
  const FieldPath path(takeWord(arguments));
  const Json value = Json::parse(arguments);
  GameDate changed = player.record();
  const auto write = [&](int index, const Json& json) {
    std::visit([&]<class Value>(Value* slot) { *slot = fromJson<Value>(json); }, path.field->element(changed, index));
  };
  if (!path.wholeArray()) {
    write(std::max(path.index, 0), value);
  } else if (value.is_array() && std::cmp_less_equal(value.size(), path.field->length)) {
    for (int index = 0; const Json& element : value) write(index++, element);
  } else {
    throw PlayError(cat(path.field->key, " is an array of ", path.field->length));
  }
  player.record() = changed;
}

/// Plays a sample record from the start panel, as New game plays a new one.
void sample(Player& player, std::string_view name) {
  const std::map<std::string_view, GameDate (*)()> records{
      {"early", &earlyRecord}, {"middle", &middleRecord}, {"late", &lateRecord}};
  const auto record = records.find(name);
  if (record == records.end()) throw PlayError(cat("no such sample: ", name));
  if (!player.canTap("buttonNewGame") && !player.canTap("buttonContinue")) {
    throw PlayError("not on the start panel, or it offers no way into a game");
  }
  // Over a save as well: it is a sample, and the next auto-save replaces that save.
  player.record() = record->second();
  player.press("buttonNewGame");
  // A new record shows its tabs only at the game's next look at what is built, half a second on; a record taken up
  // from a save is looked at as it is taken up, and so is the sample, which stands for one.
  player.refresh();
  // The figures and the creatures come with the first frame, and a player sees none before it.
  player.wait(1.0 / 60);
}

void enter(Player& player, std::string_view arguments) {
  const Json value = takeJson(arguments);
  if (player.find(arguments).kind() == Kind::input) {
    player.enter(value.is_string() ? value.get<std::string>() : value.dump(), arguments);
  } else {
    player.enter(value.is_boolean() ? static_cast<float>(value.get<bool>()) : value.get<float>(), arguments);
  }
}

Json show(Player& player, std::string_view name) {
  const Control& control = player.find(name);
  return {{"text", player.text(name)}, {"visible", control.shown()}, {"scheme", number(control.scheme())}};
}

Camera& cameraOf(Camera* camera) {
  if (!camera) throw PlayError("there is no window to look at");
  return *camera;
}

/// The nearest name in the tree, for a control that may have none of its own.
const std::string& nameNear(const Control& control) {
  const Control* named = &control;
  while (named->name().empty() && named->parent()) named = named->parent();
  return named->name();
}

/// Where a window is drawn, the tap must reach the control there, once it has been scrolled into view.
void tap(Player& player, std::string_view name, Camera* camera) {
  if (!camera) {
    player.tap(name);
    return;
  }
  Control& root = player.game().root();
  const std::vector<Control*> named = controlsNamed(camera->reachable(root), name);
  Control& control = named.size() == 1 ? *named.front() : player.tappable(name);
  const Sight sight = camera->aim(root, control);
  if (sight.cover && !sight.reaches) throw PlayError(cat("covered by ", nameNear(*sight.cover), ": ", name));
  if (!sight.reaches) throw PlayError(cat("out of sight: ", name));
  // The window's own menu, as a dropdown's options, is no part of the game's tree.
  if (!control.isWithin(root)) {
    control.tap();
    player.game().settle();
    return;
  }
  player.tap(control);
}

Json screen(Player& player, Camera* camera) {
  if (!camera) return player.screen();
  return distinctNames(camera->reachable(player.game().root()));
}

void key(Player& player, std::string_view keys, Camera* camera) {
  cameraOf(camera).press(player.game(), std::string(keys));
  player.game().settle();
}

/// The window has the frames too, as on screen, so that its keyboard follows what they bring whether or not it is asked
/// in between.
void wait(Player& player, double seconds, Camera* camera) {
  if (!camera) {
    player.wait(seconds);
    return;
  }
  std::uint64_t refreshes = player.game().refreshes();
  player.wait(seconds, [&player, camera, &refreshes](double frame) {
    const std::uint64_t before = std::exchange(refreshes, player.game().refreshes());
    camera->pass(player.game().root(), frame, before != refreshes);
  });
}

/// The window is told, as at a frame, so that its keyboard knows that what follows a press has come.
void refresh(Player& player, Camera* camera) {
  player.refresh();
  if (camera) camera->pass(player.game().root(), 0, true);
}

/// Named so that `tap` finds it.
Json focus(Player& player, Camera* camera) {
  Control& root = player.game().root();
  const Control* focused = cameraOf(camera).focused(root);
  if (!focused) return nullptr;
  return distinctName(*focused, camera->reachable(root));
}

Json where(Player& player, std::string_view name, Camera* camera) {
  Control& root = player.game().root();
  // What is within reach first, which may be the window's own menu.
  const std::vector<Control*> named = controlsNamed(cameraOf(camera).reachable(root), name);
  const std::optional<PixelBox> box = camera->where(root, named.size() == 1 ? *named.front() : player.find(name));
  if (!box) throw PlayError(cat("not drawn: ", name));
  Json answer{{"x", box->x}, {"y", box->y}, {"w", box->w}, {"h", box->h}};
  if (box->px > 0) answer["px"] = box->px;
  return answer;
}

void act(Player& player, std::string_view command, std::string_view rest, Camera* camera) {
  const std::map<std::string_view, Action> actions{
      {"sample", [&] { sample(player, rest); }},
      {"set", [&] { set(player, rest); }},
      {"tap", [&] { tap(player, rest, camera); }},
      {"press", [&] { player.press(rest); }},
      {"hold",
       [&] {
         const double seconds = parseSeconds(takeWord(rest));
         player.hold(seconds, rest);
       }},
      {"enter", [&] { enter(player, rest); }},
      {"tick", [&] { player.tick(); }},
      {"refresh", [&] { refresh(player, camera); }},
      {"wait", [&] { wait(player, parseSeconds(rest), camera); }},
      {"away", [&] { player.away(parseSeconds(rest)); }},
      {"relaunch", [&] { player.relaunch(parseSeconds(rest)); }},
      {"shot", [&] { cameraOf(camera).shoot(player.game().root(), rest); }},
      {"key", [&] { key(player, rest, camera); }},
  };
  const auto action = actions.find(command);
  if (action == actions.end()) throw PlayError(cat("no such command: ", command));
  action->second();
}

Json answer(Player& player, std::string_view line, Camera* camera) {
  const std::string_view command = takeWord(line);
  if (command == "get") return get(player, line);
  if (command == "show") return show(player, line);
  if (command == "where") return where(player, line, camera);
  if (command == "screen") return screen(player, camera);
  if (command == "focus") return focus(player, camera);
  if (command == "clipboard") return player.device.clipboard;
  if (command == "close") return {{"closed", player.close()}};
  act(player, command, line, camera);
  return true;
}

}  // namespace

std::string runCommand(Player& player, std::string_view line, Camera* camera) {
  Json result;
  try {
    result = answer(player, trimmed(line), camera);
  } catch (const std::exception& failure) {
    result = {{"error", failure.what()}};
  }
  return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kelvoran
