/*
 * Plays the game in one long run through a RichPlayer: a first round up to the last research, a
 * further round for each listed ending, then on until research, duels and conquests are complete.
 * The rounds share one record, so the closing checks rest on what the earlier rounds left behind,
 * and their order matters.
 */
#include "playthrough/rich_player.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "realm/endings.h"
#include "research/campaign.h"

namespace kelvoran {
namespace {

// The sand is excused because Steward::research never buys it: taking it ends the round.
bool knowsEverything(const GameDate& g) {
  return std::ranges::all_of(all<Tech>(), [&g](Tech tech) { return g.done(tech) || tech == Tech::使用时之沙; });
}

TEST(RichPlayer, ReachesEveryEndingAndFinishesTheGame) {
  RichPlayer rich;
  const GameDate& g = rich.player.record();
  ASSERT_TRUE(rich.playUntil([&] { return canResearch(g, Tech::世界大战); })) << rich.steward.standstill();

  using enum Ending;
  for (const Ending ending : {魔族的生活比较重要, 分一半世界给勇者, 总之赶快结局, 弘扬魔族文化, 用爆裂魔法解决,
                              强烈谴责人类, 给人类断网, 养殖人类, 成立地球联邦}) {
    rich.nextRound();
    rich.aimFor(ending);
    const auto withinReach = [&] { return g.Invasion[Target::解放北美洲] > 0 && canChoose(g, ending); };
    ASSERT_TRUE(rich.playUntil(withinReach)) << nameOf(ending) << ": " << rich.steward.standstill();
    rich.choose(ending);
    EXPECT_TRUE(g.End[ending]) << nameOf(ending);
  }

  ASSERT_TRUE(rich.playUntil([&] { return knowsEverything(g) && g.VSNo == duelCount; })) << rich.steward.standstill();
  for (const Target target : all<Target>()) EXPECT_EQ(g.Invasion[target], 1) << nameOf(target);

  rich.lookAround();

  // The trial is begun and abandoned before neverOpened is asked, so that the screens on this path
  // count as opened too.
  rich.nextRound(Trial::盗版横行);
  ASSERT_TRUE(rich.playUntil([&] { return g.done(Tech::战略); })) << rich.steward.standstill();
  rich.giveUp(Trial::盗版横行);
  EXPECT_THAT(rich.neverOpened(), testing::IsEmpty());
}

}  // namespace
}  // namespace kelvoran
