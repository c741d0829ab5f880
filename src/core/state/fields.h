#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kelvoran {

struct GameDate;

/// In the order of the alternatives of Slot.
enum class FieldType { int32, int64, real, flag, text };

/// Whether a new round puts a field back to its new-game value.
enum class Lasts { round, always };

/// Where one value lies in a record.
using Slot = std::variant<int*, std::int64_t*, float*, bool*, std::string*>;
using ConstSlot = std::variant<const int*, const std::int64_t*, const float*, const bool*, const std::string*>;

/// One key of the save, and the way to its values in a record.
struct Field {
  std::string key;
  FieldType type = FieldType::int32;
  int length = 0;  ///< 0 for a single value, which is not saved as an array.
  Lasts lasts = Lasts::always;
  std::function<Slot(GameDate&, int)> locate;

  /// How many values it holds.
  int count() const { return length == 0 ? 1 : length; }

  /// `index` must be below count().
  Slot element(GameDate& g, int index = 0) const { return locate(g, index); }
  ConstSlot element(const GameDate& g, int index = 0) const;
};

/// Every field, in the order of the save.
std::span<const Field> fields();

/// Null if the save has no such key.
const Field* findField(std::string_view key);

}  // namespace kelvoran
