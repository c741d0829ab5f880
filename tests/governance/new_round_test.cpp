/*
 * Checks what a restart, a head start and a full wipe do to the record, without any screen. The
 * main tests fill a record with values unlike the fresh ones, run the operation, and then walk the
 * table of fields to compare every entry. A field added to that table is therefore expected to be
 * reset until it is named in one of the lists here. Fields that are only partly kept are left out
 * of that comparison and looked at value by value.
 */
#include "governance/new_round.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include "core/state/fields.h"

namespace kelvoran {
namespace {

/// Every number is 7, every flag set and every text filled.
GameDate fullRecord() {
  GameDate g;
  for (const Field& field : fields()) {
    for (int i = 0; i < field.count(); ++i) {
      // The element comes as a variant of typed pointers into g, so the visitor writes straight
      // into the record. For a flag the cast turns 7 into true.
      std::visit(
          []<class T>(T* value) {
            // The choice has to be made at compile time, because the cast in the other branch does
            // not compile for a string.
            if constexpr (std::is_same_v<T, std::string>) {
              *value = "seven";
            } else {
              *value = static_cast<T>(7);
            }
          },
          field.element(g, i));
    }
  }
  return g;
}

// Compares one field in two records, entry by entry, and stops at the first difference.
bool same(const Field& field, const GameDate& a, const GameDate& b) {
  for (int i = 0; i < field.count(); ++i) {
    // The pointer type found in a is asked of b as well. This holds because the same field and
    // index have the same type in both records; std::get would throw otherwise.
    const auto equal = [&](auto* value) { return *value == *std::get<decltype(value)>(field.element(b, i)); };
    if (!std::visit(equal, field.element(a, i))) return false;
  }
  return true;
}

// Counts from 1 and leaves out the bare stem: "Set" with 3 gives Set1, Set2 and Set3. That is why
// a key such as "Exp" is listed separately from its numbered family.
std::set<std::string> numbered(const std::string& stem, int last) {
  std::set<std::string> keys;
  for (int n = 1; n <= last; ++n) keys.insert(stem + std::to_string(n));
  return keys;
}

TEST(NewRound, KeepsExactlyWhatOutlastsARound) {
  std::set<std::string> kept{"chakra",
                             "NowTime",
                             "Nettime",
                             "ADDayTime",
                             "NDBDayTime",
                             "KillHeroCD",
                             "DateYMD",
                             "DragonBall",
                             "DragonBallTimes",
                             "DragonBallGuarantee",
                             "DragonBallStrong",
                             "DragonBallChakra",
                             "DragonBallCalculate",
                             "DBType",
                             "NDB",
                             "DragonBallEnd",
                             "AllFaith",
                             "AllFaith2",
                             "CapitalismPower",
                             "TeachNum",
                             "VStruthAll",
                             "EngineerAutoSet",
                             "MiracleAutoSet",
                             "Memory",
                             "Memory2",
                             "SExpLv",
                             "GetPowerTimes",
                             "GameTime",
                             "CapitalismTimes",
                             "Exp",
                             "SExp",
                             "MaCode",
                             "KillHero",
                             "MaTempleHighLv",
                             "MP",
                             "ChallengeFinish",
                             "KnifeLv",
                             "KnifeData",
                             "SoundV",
                             "NewsRead",
                             "GameVer",
                             "ADCD",
                             "ADAllow"};
  // Each family is taken by copy because merge moves the keys out of it, which the constant
  // elements of the list would not allow.
  for (auto family :
       {numbered("ScienceEX", 3), numbered("EngineerEX", 2), numbered("MiracleA", 20), numbered("MiracleB", 40),
        numbered("Exp", 18), numbered("ExpDB", 12), numbered("chakraBuff", 3), numbered("Set", 14)}) {
    kept.merge(family);
  }
  // These two belong to the numbered family just merged but do not outlast the round, so they must
  // match a fresh record.
  for (const char* usedUp : {"MiracleB2", "MiracleB28"}) kept.erase(usedUp);
  // These are skipped before the kept list is consulted, so Set3 is treated as special even though
  // the numbered family contains it.
  const std::set<std::string> special{"PlayRound",  "Set3",        "MiracleB28Times", "MiracleB4X", "MiracleAuto2",
                                      "End",        "AutoLvupP",   "AutoLvupT",       "EpicANum",   "EpicBLv",
                                      "SitennouLv", "SitennouExp", "SitennouSkill",   "Challenge",  "ArcanaLv"};

  GameDate before = fullRecord();
  // These entries get values other than 7 because their fate depends on the value or the entry: -9
  // and -1 stay, while a card at 1 goes back to 0.
  before.EpicBLv[EpicStructure::时间胶囊] = 5;
  before.SitennouSkill[KingSkill::梅拉盖亚] = -1;
  before.ArcanaLv[Card::愚者] = -9;
  before.ArcanaLv[Card::世界] = 1;
  // The restart changes g in place, so the untouched copy is needed for the comparison.
  GameDate g = before;
  DoReStart(g, freshPlan(g, 0, 0));

  const GameDate fresh;
  for (const Field& field : fields()) {
    if (special.contains(field.key)) continue;
    EXPECT_TRUE(same(field, g, kept.contains(field.key) ? before : fresh)) << field.key;
  }

  // Seven rounds, one for the restart and seven from the artefact make 15. The artefact's level is
  // used up by the same restart, so it has to be counted before it is cleared.
  EXPECT_EQ(g.PlayRound, 7 + 1 + 7) << "伪时之沙 adds its level";
  EXPECT_EQ(g.MiracleB28Times, 8);
  EXPECT_EQ(g.level(Artefact::禁忌果实) + g.level(Artefact::伪时之沙), 0);
  EXPECT_EQ(g.level(Artefact::恶魔之书), 7);
  EXPECT_FALSE(g.Set3 || g.endedThisRound() || g.autoCraft(Material::悖论命题));
  EXPECT_TRUE(g.End[Ending::成立地球联邦]);
  EXPECT_EQ(g.AutoLvupP[Policy::矮人铁匠铺] + g.AutoLvupT[Temple::肥胖陆行鸟神殿] + g.Challenge[Trial::命运暴走], 0);
  // The terms are the prices of seven levels. They sum to 19, half of that in whole numbers is 9,
  // and with the 7 already held the result is 16.
  EXPECT_EQ(g.EpicANum[EpicLine::以太币], 7 + (1 + 2 + 2 + 3 + 3 + 4 + 4) / 2) << "the novelists' refund";
  EXPECT_EQ(g.EpicANum[EpicLine::夸克], 5);
  EXPECT_EQ(g.EpicBLv[EpicStructure::时间胶囊], 5);
  EXPECT_EQ(g.EpicBLv[EpicStructure::运输船], 0);
  EXPECT_EQ(g.SitennouLv[King::Ω] + g.SitennouExp[King::Ω] + g.SitennouSkill[KingSkill::工作汇报械], 0);
  EXPECT_EQ(g.SitennouSkill[KingSkill::梅拉盖亚], -1);
  EXPECT_EQ(g.ArcanaLv[Card::愚者], -9);
  EXPECT_EQ(g.ArcanaLv[Card::世界], 0);
}

TEST(NewRound, OnlyTheChallengesWhoseGoalWasReachedAreFinished) {
  GameDate g;
  g.SExpLv[Skill::挑战自我] = 1;
  g.Challenge[Trial::强敌] = g.Challenge[Trial::懒癌] = 1;
  g.VSNo = 25;
  g.ArcanaLv.fill(1);
  // Challenges of the next round come from the plan and not from the round that ends: 懒癌 was on
  // and is dropped, 命运暴走 was off and begins.
  RoundPlan plan = freshPlan(g, 0, 0);
  plan.ChallengeOn[Trial::命运暴走] = true;
  DoReStart(g, plan);

  EXPECT_EQ(g.ChallengeFinish[Trial::强敌], 1);
  EXPECT_EQ(g.ChallengeFinish[Trial::懒癌], 0);
  EXPECT_FALSE(g.under(Trial::懒癌));
  EXPECT_TRUE(g.under(Trial::命运暴走) && g.reversed(Card::世界));
}

TEST(NewRound, TheHeadStartEndsAtTheEveOfTheWorldWarAndIsNotCountedByItself) {
  GameDate g;
  g.perks[Perk::工程策划] = 4;
  g.perks[Perk::三段变身] = 5;
  NewStartWar(g);
  EXPECT_TRUE(g.done(Tech::贷款) && g.done(Tech::占领失落之地));
  EXPECT_EQ(g.state(Tech::长老之树), -1);
  EXPECT_EQ(g.state(Tech::世界大战), 0);
  // The perk's level is passed on to projects the head start has opened, while one that is still
  // closed stays at -1.
  EXPECT_EQ(g.Engineer[Project::魔联储].level, 4);
  EXPECT_EQ(g.Engineer[Project::工业园区].level, -1);
  EXPECT_EQ(g.freeFormPoints(), 5);

  DoReStart(g, freshPlan(g, 0, 0));
  EXPECT_EQ(g.PlayRound, 1);
}

TEST(NewRound, TheWipeLeavesNothingOfEarlierRoundsButTheChallengesAndSettings) {
  GameDate g = fullRecord();
  DoDelet(g);
  EXPECT_EQ(g.SlmLevel, 7) << "the running round is not touched";
  EXPECT_EQ(g.PlayRound, 1);
  EXPECT_EQ(g.level(Artefact::恶魔之书), 0);
  // The array is one longer than the list of artefacts, and the wipe goes by artefact, so the last
  // entry keeps its 7. This is also why MiracleB40 is among the keys left below.
  EXPECT_EQ(g.artefacts.elements.back(), 7) << "the spare last level belongs to no artefact";

  DoReStart(g, freshPlan(g, 0, 0));
  std::set<std::string> left;
  for (const Field& field : fields()) {
    // Settings are passed over by their prefix. Any other field that differs from a fresh record
    // in even one entry is collected.
    if (!field.key.starts_with("Set") && !same(field, g, GameDate())) left.insert(field.key);
  }
  // The sets must be equal, so the test fails for a field that is wiped by mistake as well as for
  // one that is left behind.
  EXPECT_EQ(left, (std::set<std::string>{
                      "NowTime",   "ADDayTime",       "NDBDayTime",     "KillHeroCD", "DateYMD",     "DragonBallStrong",
                      "DBType",    "EngineerAutoSet", "MiracleAutoSet", "MiracleB40", "MiracleB4X",  "MiracleAuto2",
                      "PlayRound", "AutoLvupP",       "AutoLvupT",      "SitennouLv", "SitennouExp", "SitennouSkill",
                      "Challenge", "ChallengeFinish", "ArcanaLv",       "SoundV",     "NewsRead",    "GameVer",
                      "ADCD",      "ADAllow"}));
}

}  // namespace
}  // namespace kelvoran
