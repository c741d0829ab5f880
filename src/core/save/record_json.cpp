#include "core/save/record_json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <variant>

#include "core/state/fields.h"
#include "core/state/game_date.h"
#include "platform/files.h"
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

/// One value of the text that is not an array or an object.
using Scalar = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string>;

template <class Value>
std::optional<Value> fitting(const Scalar& scalar) {
  const auto convert = [](const auto& json) -> std::optional<Value> {
    using Json = std::decay_t<decltype(json)>;
    if constexpr (std::same_as<Value, bool> || std::same_as<Value, std::string>) {
      if constexpr (std::same_as<Json, Value>) return json;
    } else if constexpr (std::same_as<Value, float>) {
      // A double rounds to the nearest float; one beyond the largest float's half step has none to become. The
      // largest float itself is written with fewer digits, as a double a little above it.
      if constexpr (std::same_as<Json, double>) {
        constexpr double beyondFloats = double{std::numeric_limits<float>::max()} + 0x1p103;
        if (std::isfinite(json) && std::abs(json) < beyondFloats) return static_cast<float>(json);
      } else if constexpr (std::integral<Json> && !std::same_as<Json, bool>) {
        return static_cast<float>(json);
      }
    } else if constexpr (std::integral<Json> && !std::same_as<Json, bool>) {
      if (std::in_range<Value>(json)) return static_cast<Value>(json);
    }
    return std::nullopt;
  };
  return std::visit(convert, scalar);
}

/// Reads the text as it goes, straight into the record: time and memory grow with the text alone, however it nests,
/// and members that name no field are passed over without being kept.
class Reader final : public nlohmann::json_sax<Json> {
 public:
  explicit Reader(GameDate& g) : g_(g) {}

  bool null() override { return value(nullptr); }
  bool boolean(bool value) override { return this->value(value); }
  bool number_integer(number_integer_t value) override { return this->value(std::int64_t{value}); }
  bool number_unsigned(number_unsigned_t value) override { return this->value(std::uint64_t{value}); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return this->value(double{value}); }
  bool string(string_t& value) override { return this->value(std::move(value)); }
  bool binary(binary_t& /*value*/) override { throw BadSave("binary value"); }

  bool start_object(std::size_t /*elements*/) override {
    if (depth_ == 0) {
      enter();
      return true;
    }
    return structure();
  }
  bool key(string_t& name) override {
    if (depth_ == 1) field_ = findField(name);
    return true;
  }
  bool end_object() override { return leave(); }

  bool start_array(std::size_t /*elements*/) override {
    if (depth_ == 0) throw BadSave("no object");
    if (depth_ == 1 && field_ && field_->length > 0) {
      index_ = 0;
      enter();
      return true;
    }
    return structure();
  }
  bool end_array() override { return leave(); }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& failure) override {
    throw BadSave(failure.what());
  }

 private:
  /// An array or object in a field's place is refused; anywhere else, it is passed over.
  bool structure() {
    if (const Field* field = slot()) throw BadSave(cat(field->key, " holds a value that does not fit it"));
    enter();
    ++skipped_;
    return true;
  }

  bool value(Scalar scalar) {
    if (depth_ == 0) throw BadSave("no object");
    const Field* field = slot();
    if (depth_ == 1 && field && field->length > 0) throw BadSave(cat(field->key, " is no array"));
    if (field) {
      const int index = depth_ == 1 ? 0 : index_;
      const auto store = [&]<class Value>(Value* place) {
        auto fitted = fitting<Value>(scalar);
        if (!fitted) throw BadSave(cat(field->key, " holds a value that does not fit it"));
        *place = std::move(*fitted);
      };
      std::visit(store, field->element(g_, index));
    }
    if (depth_ == 2 && skipped_ == 0) ++index_;
    return true;
  }

  /// The field whose value, or element, comes next; null where what comes next is kept nowhere.
  const Field* slot() const {
    if (skipped_ > 0 || !field_) return nullptr;
    if (depth_ == 1) return field_;
    if (depth_ == 2 && index_ < field_->length) return field_;
    return nullptr;
  }

  void enter() {
    if (++depth_ > deepestNesting) throw BadSave("nested too deeply");
  }

  bool leave() {
    --depth_;
    if (skipped_ > 0) {
      --skipped_;
      if (skipped_ == 0 && depth_ == 2) ++index_;
    }
    return true;
  }

  GameDate& g_;
  int depth_ = 0;
  /// How deep the structure that is being passed over goes, below the last level that is read.
  int skipped_ = 0;
  const Field* field_ = nullptr;
  int index_ = 0;
};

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
  if (text.size() > largestFile) throw BadSave("larger than any save");
  GameDate g = base;
  Reader reader(g);
  try {
    Json::sax_parse(text, &reader);
  } catch (const Json::exception& failure) {
    throw BadSave(failure.what());
  }
  return g;
}

}  // namespace kelvoran
