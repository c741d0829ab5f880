/*
 * Runs the kings' menu: a page per king with experience, two trainings and a list of skills.
 * `SitennouCheck` redraws the levels and skills, while `ShowEXP` redraws experience and trainings
 * and also turns gathered experience into levels. Skills change through `LvupButton`, trainings
 * through `SetGrow`, and a reset takes two steps, `SPReSetOpen` and then `SPReSetOK`. Each of
 * these changes the record first and redraws from it afterwards.
 */
#include "realm/sitennou.h"

#include <algorithm>

#include "core/item_controls.h"
#include "core/state/numbers.h"
#include "core/state/price.h"
#include "help/help.h"
#include "realm/kings.h"

namespace kelvoran {

Sitennou::Sitennou(const Links& links) : Controller(links) {
  T6.hide();
  for (const King king : all<King>()) {
    auto& [tab, panel, info, experience] = pages[king];
    const std::string index = cat("[", number(king), "]");
    tab.named(cat("ShowPage(", number(king), ")"));
    panel.named(cat("T", number(king))).hide();
    info.named("SitennouInfo" + index);
    experience.named("SitennouExpTxt" + index).alsoNamed("SitennouSlider" + index);
  }
  for (const KingSkill skill : all<KingSkill>()) {
    auto& [row, price, learn] = skills[skill];
    const std::string index = cat("[", number(skill), "]");
    // Rows start hidden; `ShowSkill` and `showTrainings` bring them up.
    row.named("SkillButton" + index).alsoNamed("SkillTxt" + index).hide();
    price.named("CostTxt" + index);
    learn.named("SkillOK" + index).alsoNamed("SkillOKTxt" + index).alsoNamed(cat("LvupButton(", number(skill), ")"));
  }
}

void Sitennou::MenuOpen() {
  SitennouMenu.show();
  SitennouCheck();
  ShowPage(King::邪眼魔女);
  for (const King king : all<King>()) {
    showExperience(king);
    // Comes after `SitennouCheck`, so that where both write to the same row, the training's text
    // is the one that stays.
    showTrainings(king);
  }
}

void Sitennou::MenuClose() {
  ReSet.hide();
  SitennouMenu.hide();
}

void Sitennou::ShowPage(King king) {
  // Until 魔工智能 is done, the tab of Ω can be chosen, but `T6` takes the place of its panel.
  const bool unbuilt = king == King::Ω && !gameDate.done(Tech::魔工智能);
  for (const King other : all<King>()) {
    pages[other].tab.setOn(other == king);
    pages[other].panel.setVisible(other == king && !unbuilt);
  }
  T6.setVisible(unbuilt);
  SitenImg.setPicture(cat("kings/", gameDate.Set14 ? number(king) : 0));
}

void Sitennou::ShowEXP() {
  for (const King king : all<King>()) {
    const int needed = EXPCost(gameDate, king);
    const bool growing = gameDate.SitennouLv[king] < kingLevelCap(gameDate);
    showExperience(king);
    // Takes at most one level per king and call; a larger surplus waits for later calls. Without
    // the test for a positive cost, a cost of zero would give a level on each call.
    if (growing && needed > 0 && gameDate.SitennouExp[king] >= needed) takeLevel(king);
    showTrainings(king);
  }
}

void Sitennou::showExperience(King king) {
  const int experience = gameDate.SitennouExp[king];
  const int needed = EXPCost(gameDate, king);
  const bool growing = gameDate.SitennouLv[king] < kingLevelCap(gameDate);
  // Dividing the cost by 100 first avoids multiplying the experience, which could overflow. With
  // 1,250 of 5,000 this is 1,250 / 50 = 25, so the bar stands at 0.25. A cost below 100 would make
  // the divisor zero, so the bar stays empty.
  const int percent = needed >= 100 ? std::clamp(experience / (needed / 100), 0, 100) : 0;
  pages[king].experience.write(ShowNum(experience), " / ", growing ? ShowNum(needed) : "Max");
  pages[king].experience.setValue(static_cast<float>(percent) / 100);
}

void Sitennou::takeLevel(King king) {
  // The cost must be read before the level rises, as it belongs to the next level. Experience
  // beyond it is kept: 5,300 at a cost of 5,000 leaves 300.
  gameDate.SitennouExp[king] -= EXPCost(gameDate, king);
  ++gameDate.SitennouLv[king];
  SitennouCheck();
}

void Sitennou::showTrainings(King king) {
  const bool versatile = gameDate.SitennouSkill[skillOf(king, KingSlot::versatility)] >= 1;
  for (const KingSlot slot : {KingSlot::firstTraining, KingSlot::secondTraining}) {
    const KingSkill training = skillOf(king, slot);
    Control& row = skills[training].row.setVisible(slot == KingSlot::firstTraining || versatile);
    row.write(nameOf(training), " Lv", gameDate.SitennouSkill[training], "/", MaxGrow(gameDate, king));
  }
}

void Sitennou::SitennouCheck() {
  for (const King king : all<King>()) {
    pages[king].info.write("当前等级 Lv", gameDate.SitennouLv[king], " / ", kingLevelCap(gameDate), "  剩余SP ",
                           pointsLeft(gameDate, king), "  持有魔典", gameDate.MaCode);
    for (const KingSkillRow& skill : skillsOf(king)) {
      if (isRevealed(gameDate, skill)) ShowSkill(skill);
    }
  }
}

void Sitennou::ShowSkill(const KingSkillRow& skill) {
  auto& [row, price, learn] = skills[skill.id];
  const int level = gameDate.SitennouSkill[skill.id];
  const bool mastered = level >= skill.levels;
  row.show().setScheme(mastered ? Scheme::green : Scheme::white);
  learn.setVisible(!mastered);
  if (level == lockedKingSkill) {
    row.write(nameOf(skill.id), "未解锁");
    price.write("消耗", skill.grimoires, "魔典解锁");
    learn.setText("能力解放").setScheme(priceScheme(gameDate.MaCode >= skill.grimoires));
    return;
  }
  row.write(nameOf(skill.id), " Lv", level);
  if (mastered) {
    price.setText("已满级");
    learn.setText("已满级");
    return;
  }
  // Red means that the king can still gain levels, and points with them. Blue means that it stands
  // at its level cap.
  const Scheme refused = gameDate.SitennouLv[kingOf(skill.id)] < kingLevelCap(gameDate) ? Scheme::red : Scheme::blue;
  price.write("消耗", pointsToLearn(gameDate, skill), "SP习得");
  learn.setText("习得").setScheme(canLearn(gameDate, skill) ? Scheme::white : refused);
}

// A locked skill takes two kinds of press: the first spends grimoires and brings it to level 0,
// and later ones raise it by a level each. No skill points are subtracted here; the levels
// themselves are the record of what was spent.
void Sitennou::LvupButton(const KingSkillRow& skill) {
  int& level = gameDate.SitennouSkill[skill.id];
  if (level == lockedKingSkill) {
    if (gameDate.MaCode >= skill.grimoires) {
      gameDate.MaCode -= skill.grimoires;
      level = 0;
    } else {
      useHelp.NoEnough("魔典不足");
    }
  } else if (level < skill.levels) {
    if (canLearn(gameDate, skill)) {
      ++level;
      int& laboratory = gameDate.PoliticsEX[PolicyExtra::禁断研究室].owned;
      // Raises a negative count to 0, which unlocks the laboratory, and leaves a count of 3 at 3.
      if (skill.id == KingSkill::禁断科学) laboratory = std::max(laboratory, 0);
    } else {
      useHelp.NoEnough("SP不足或未满足条件");
    }
  }
  SitennouCheck();
}

void Sitennou::SetGrow(KingSkill training, int step) {
  int& points = gameDate.SitennouSkill[training];
  // The bounds are tested before the step is added, so steps of one keep the training between 0
  // and `MaxGrow`.
  if (step < 0 ? points > 0 : points < MaxGrow(gameDate, kingOf(training))) points += step;
  SitennouCheck();
  ShowEXP();
}

void Sitennou::SPReSetOpen(King king) {
  kingToReset_ = king;
  resetQuestion.write("消耗", ShowNum(skillResetPrice), "查克拉，收回", nameOf(king), "的SP。\n部分技能不能被洗点。");
  ReSet.show();
}

void Sitennou::SPReSetOK() {
  if (!kingToReset_) return;
  // Payment comes before any level is touched. If it fails, the skills stay as they are and the
  // question stays open.
  if (!pay(gameDate, {{chakra, skillResetPrice}})) {
    useHelp.GetHelp("查克拉不足");
    return;
  }
  for (const KingSkillRow& skill : skillsOf(*kingToReset_)) {
    int& level = gameDate.SitennouSkill[skill.id];
    // Taking the smaller of the level and 0 returns a learned skill to 0 but keeps a locked one at
    // -1. A skill at 3 therefore stays unlocked and needs no grimoires again.
    if (!skill.permanent) level = std::min(level, 0);
  }
  SitennouCheck();
  ReSet.hide();
  useHelp.GetHelp("已重置SP");
}

}  // namespace kelvoran
