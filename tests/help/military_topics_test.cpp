/*
 * Looks for exact figures in the topics of campaigns and duels, with temples, challenges and duel
 * progress set in the record beforehand. Passages are matched as fragments, so the rest of a topic
 * may change freely.
 */
#include "help/help.h"
#include "support/play.h"

namespace kelvoran {
namespace {

class MilitaryTopics : public Play {
 protected:
  std::string read(std::string_view topic) {
    player.links().useHelp.SwitchHelp(topic);
    return player.message();
  }
};

TEST_F(MilitaryTopics, StateTheFiguresThatTheRulesApply) {
  g().MaTempleLv[Temple::涅普提努神殿] = 12;
  const std::pair<const char*, const char*> passages[] = {
      {"解放浣熊市help", "需要演算力110以上，已开发应急食品，花费80,0000战力"},
      {"解放非洲help", "主权\n\n战术等级12-20，演算力低于12时无法攻略，低于20时攻略效果会减半"},
      {"VS哥布林杀手help", "变为-80%，积蓄力量惩罚变为每9500次-1%，上限-55%"},
      {"VS假面骑士help", "变为-340%，积蓄力量惩罚上限变为-120%"},
      {"VS异世界舅舅help", "当前为-240）演算力低于2160时无法攻略，低于2260时"},
  };
  for (const auto& [topic, passage] : passages) EXPECT_NE(read(topic).find(passage), std::string::npos) << read(topic);
}

TEST_F(MilitaryTopics, SayWhatTheStrongFoeChallengeDoesToEachBand) {
  g().Challenge[Trial::强敌] = 1;
  EXPECT_TRUE(read("VS骑士王help").ends_with("所需演算力加倍"));
  EXPECT_TRUE(read("VS光头披风help").ends_with("所需演算力加倍（上限+1000）"));
  EXPECT_TRUE(read("VS骑空士help").ends_with("所需演算力+1000"));
}

TEST_F(MilitaryTopics, TheLastDuelHasItsHelpToo) {
  g().VSNo = 32;
  // This goes through the control of the duel itself instead of a topic name, so it also checks
  // that the button leads to the text.
  player.press("DoVS(1)");
  EXPECT_TRUE(player.message().starts_with("仅10岁就拥有高超魔法的转生者"));
}

}  // namespace
}  // namespace kelvoran
