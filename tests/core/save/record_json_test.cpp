#include "core/save/record_json.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/state/game_date.h"

namespace kelvoran {
namespace {

TEST(RecordJson, TheLargestFloatsComeBackAndNothingBeyondThemIsTaken) {
  GameDate g;
  for (const float extreme : {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                              std::numeric_limits<float>::denorm_min()}) {
    g.SoundV = extreme;
    EXPECT_EQ(fromJson(toJson(g), GameDate()).SoundV, extreme);
  }
  // Within half a step of the largest float, a double still rounds to it; at half a step it would be infinite.
  EXPECT_EQ(fromJson(R"({"SoundV":3.4028235677973362e38})", GameDate()).SoundV, std::numeric_limits<float>::max());
  EXPECT_THROW(fromJson(R"({"SoundV":3.4028235677973366e38})", GameDate()), BadSave);
  EXPECT_THROW(fromJson(R"({"SoundV":-1e39})", GameDate()), BadSave);
}

}  // namespace
}  // namespace kelvoran
