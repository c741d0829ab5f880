/*
 * Runs the kings' training dialog, in which experience buys levels, levels give points, and points
 * buy skills. A skill stands at -1 until grimoires unlock it and counts its learned levels from 0;
 * pointsLeft tells what a king can still spend. The fixture provides the skill and the five kings
 * that the dialog needs, and a test sets its own state before open() so that the dialog shows it.
 */
#include "realm/kings.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using enum King;
using enum KingSkill;

class Kings : public Play {
 protected:
  Kings() {
    g().SExpLv[Skill::四天王出阵] = 1;
    g().FourKingLevel = 5;
  }

  void open() {
    openTab("OverlordSelect");
    player.tap("SitennouGrow");
  }
};

TEST_F(Kings, ExperienceBecomesOneLevelATickWhileTheDialogIsOpen) {
  g().SitennouLv[邪眼魔女] = 8;
  g().SitennouExp[邪眼魔女] = 300'000;
  player.tick();
  EXPECT_EQ(g().SitennouLv[邪眼魔女], 8);
  open();
  EXPECT_EQ(g().SitennouLv[邪眼魔女], 8);
  EXPECT_EQ(player.text("SitennouExpTxt[1]"), "30,0000 / 40000");
  // Going from 8 to 9 costs 40,000 and from 9 to 10 costs 50,000, so 300,000 ends at 210,000. The
  // third tick changes nothing because 10 is the limit.
  player.tick();
  EXPECT_EQ(g().SitennouLv[邪眼魔女], 9);
  player.tick();
  player.tick();
  EXPECT_EQ(player.text("SitennouExpTxt[1]"), "21,0000 / Max");
  EXPECT_EQ(player.text("SitennouInfo[1]"), "当前等级 Lv10 / 10  剩余SP 10  持有魔典0");
}

TEST_F(Kings, EverySkillChargesWhatItsRowShowed) {
  g().SitennouLv.fill(30);
  g().MaCode = g().chakraBuff3[Mastery::爆裂魔法精通] = 100;
  g().ExpDB[WishCounter::纳美克愿望链一] = 7;
  for (const Tech tech : {Tech::魔工智能, Tech::核融术, Tech::自爆开关}) g().state(tech) = 1;
  open();
  for (const King king : all<King>()) {
    player.tap(cat("ShowPage(", number(king), ")"));
    for (const KingSkillRow& skill : skillsOf(king)) {
      const std::string learn = cat("SkillOK[", number(skill.id), "]");
      // Starts at -1 because the first tap is the unlocking, paid in grimoires, and those after it
      // are paid in points. The label is read before each tap, which replaces it with the next
      // price.
      for (int level = -1; level < skill.levels; ++level) {
        const std::string shown = player.text(cat("CostTxt[", number(skill.id), "]"));
        const int grimoires = g().MaCode;
        const int points = pointsLeft(g(), king);
        player.tap(learn);
        EXPECT_EQ(shown, level < 0 ? cat("消耗", grimoires - g().MaCode, "魔典解锁")
                                   : cat("消耗", points - pointsLeft(g(), king), "SP习得"));
      }
      EXPECT_FALSE(player.sees(learn));
    }
  }
  EXPECT_EQ(g().PoliticsEX[PolicyExtra::禁断研究室].owned, 0);
}

TEST_F(Kings, ASkillNeedsItsPointsAndItsCondition) {
  g().SitennouLv[邪眼魔女] = 7;
  g().SitennouSkill[魔力生成] = 2;
  g().SitennouSkill[真核融术] = 0;
  open();
  player.tap("SkillOK[5]");
  EXPECT_EQ(player.message(), "SP不足或未满足条件");
  g().state(Tech::核融术) = 1;
  player.tap("SkillOK[5]");
  // 真核融术 has just used points that 魔力生成 would need, so this tap is refused and the button turns
  // red.
  player.tap("SkillOK[4]");
  EXPECT_EQ(g().SitennouSkill[真核融术], 1);
  EXPECT_EQ(g().SitennouSkill[魔力生成], 2);
  EXPECT_EQ(player.scheme("SkillOK[4]"), Scheme::red);
}

TEST_F(Kings, AResetSparesThePermanentSkills) {
  g().SitennouLv[无欲使徒] = 10;
  g().SitennouSkill[信仰生成] = 3;
  g().SitennouSkill[魔教仪式] = 2;
  open();
  g().stock[chakra] = 199'999;
  for (const char* name : {"ShowPage(2)", "SPReSetOpen(2)", "ReSetButton"}) player.tap(name);
  // Three of the ten points stay bound in what the reset spares. 扎拉奇玛 was not unlocked and has to
  // remain at -1, since a reset to 0 would unlock it without grimoires.
  EXPECT_EQ(pointsLeft(g(), 无欲使徒), 7);
  EXPECT_EQ(g().SitennouSkill[扎拉奇玛], -1);
  for (const char* name : {"SPReSetOpen(2)", "ReSetButton"}) player.tap(name);
  EXPECT_EQ(player.message(), "查克拉不足");
}

TEST_F(Kings, TrainingsStayWithinTheirCap) {
  g().SitennouSkill[邪眼魔女_冻结的波动] = 1;
  open();
  EXPECT_FALSE(player.canTap("邪眼魔女战力+1"));
  // Zero is the floor here: one step lower would be -1, the mark of a locked skill.
  player.tap("邪眼魔女魔力-1");
  EXPECT_EQ(g().SitennouSkill[魔力修炼], 0);
  player.hold(0.6, "邪眼魔女魔力+1");
  player.tap("邪眼魔女魔力+1");
  EXPECT_EQ(player.text("SkillTxt[1]"), "魔力修炼 Lv6/6");
}

TEST_F(Kings, TheirDialogExplainsThemAndEachTraining) {
  open();
  player.tap("SitennouMenu/四天王说明help");
  EXPECT_TRUE(player.message().starts_with("通过调整修炼等级"));
  player.tap("魔力修炼help");
  EXPECT_TRUE(player.message().starts_with("每级消耗100对应资源的产量"));
}

TEST_F(Kings, ASkillsTopicFollowsItsKingsCard) {
  g().ArcanaLv[Card::战车] = -1;
  player.press("光束兵器help");
  // Checking the ending proves what follows the cap: the card adds its sentence to 光束兵器, while the
  // next topic must stop at the cap.
  EXPECT_TRUE(player.message().ends_with("上限2级\n由于阿卡纳预言.战车的效果，产量变成0"));
  player.press("偶像事务所help");
  EXPECT_TRUE(player.message().ends_with("上限2级"));
}

}  // namespace
}  // namespace kelvoran
