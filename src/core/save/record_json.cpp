#include "core/save/record_json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/state/fields.h"
#include "core/state/game_date.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

using Json = nlohmann::json;

/// A save nests two deep; a later version's unknown members get a little more.
constexpr int deepestNesting = 16;

void write(std::string& text, std::signed_integral auto value) { append(text, value); }

void write(std::string& text, bool value) { text += value ? "true" : "false"; }

void write(std::string& text, float value) {
  std::array<char, 32> digits{};
  const float finite = std::isfinite(value) ? value : 0;
  text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), finite).ptr);
}

void write(std::string& text, const std::string& value) {
  text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Value>
bool fits(const Json& json) {
  if constexpr (std::same_as<Value, bool>) {
    return json.is_boolean();
  } else if constexpr (std::same_as<Value, std::string>) {
    return json.is_string();
  } else if constexpr (std::same_as<Value, float>) {
    return json.is_number() && std::isfinite(json.get<float>());
  } else {
    return json.is_number_unsigned() ? std::in_range<Value>(json.get<std::uint64_t>())
                                     : json.is_number_integer() && std::in_range<Value>(json.get<std::int64_t>());
  }
}

void readElement(GameDate& g, const Field& field, int index, const Json& json) {
  const auto store = [&]<class Value>(Value* slot) {
    if (!fits<Value>(json)) throw BadSave(cat(field.key, " holds a value that does not fit it"));
    *slot = json.get<Value>();
  };
  std::visit(store, field.element(g, index));
}

void readField(GameDate& g, const Field& field, const Json& json) {
  if (field.length == 0) {
    readElement(g, field, 0, json);
    return;
  }
  if (!json.is_array()) throw BadSave(cat(field.key, " is no array"));
  for (int index = 0; index < field.length && std::cmp_less(index, json.size()); ++index) {
    readElement(g, field, index, json[static_cast<std::size_t>(index)]);
  }
}

Json parse(std::string_view text) {
  const auto guard = [](int depth, Json::parse_event_t, const Json&) {
    if (depth > deepestNesting) throw BadSave("nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, guard);
  } catch (const Json::exception& failure) {
    throw BadSave(failure.what());
  }
}

}  // namespace

std::string toJson(const GameDate& g) {
  std::string text;
  text.reserve(32'768);
  for (const Field& field : fields()) {
    text += text.empty() ? "{\"" : ",\"";
    text += field.key;
    text += field.length > 0 ? "\":[" : "\":";
    for (int index = 0; index < field.count(); ++index) {
      if (index > 0) text += ',';
      std::visit([&](const auto* value) { write(text, *value); }, field.element(g, index));
    }
    if (field.length > 0) text += ']';
  }
  text += '}';
  return text;
}

GameDate fromJson(std::string_view text, const GameDate& base) {
  const Json json = parse(text);
  if (!json.is_object()) throw BadSave("no object");
  GameDate g = base;
  for (const auto& [key, value] : json.items()) {
    if (const Field* field = findField(key)) readField(g, *field, value);
  }
  return g;
}

}  // namespace kelvoran
