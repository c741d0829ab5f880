/*
 * Keeps one plan for the next round and redraws the perk screen from it. ExpReset builds plan_
 * from the record and the round's earnings; purchases and choices then change plan_, and ExpCheck
 * or ShowChallenge repaints the controls from the plan and the record. DoNewGame finally applies
 * the plan to a copy of the record and hands that copy to useSave. Since all the handlers share
 * plan_, one that changes it has to redraw before it returns.
 */
#include "governance/restart.h"

#include <utility>

#include "core/item_controls.h"
#include "core/save/save.h"
#include "governance/memory.h"
#include "governance/new_round.h"
#include "governance/round_experience.h"
#include "help/help.h"
#include "interface/teach.h"
#include "research/challenge_score.h"

namespace kelvoran {
namespace {

// These skills show a level label, and their offers read 已满级 rather than 已习得 once nothing more can
// be learnt.
bool showsLevel(Skill skill) {
  return skill == Skill::历史的赞美歌 || skill == Skill::四天王出阵 || skill == Skill::预知未来;
}

}  // namespace

Restart::Restart(const Links& links) : Controller(links), forms(links) {
  for (const Perk perk : all<Perk>()) {
    Offer& offer = perks[perk];
    const std::string field = cat("buttonExp", number(perk));
    offer.button.named(std::string(nameOf(perk))).alsoNamed(field);
    // A perk with a cap of 1 gets no level label, since the button's colour already tells whether
    // it is held.
    offer.level.named(field + "Lv").setVisible(rowOf(perk).cap > 1);
    offer.cost.named(field + "Cost");
  }
  for (const Skill skill : all<Skill>()) addSkillOffers(skill);
  for (const Trial trial : all<Trial>()) {
    ChallengeChoice& choice = challenges[trial];
    choice.button.named(std::string(nameOf(trial))).alsoNamed(cat("ButtonChallenge[", number(trial), "]"));
    choice.state.named(cat("ButtonChallengeF[", number(trial), "]"));
  }
  SExpSelect.alsoNamed("SExpSelect");
  ButtonSChange.alsoNamed("ButtonSChange");
  // Hidden until the skill behind it has been learnt: drawTranscendence brings this button back,
  // and ExpCheck the challenge one.
  ButtonStartPoint.alsoNamed("ButtonStartPoint").hide();
  ChallengeSelect.alsoNamed("ChallengeSelect").hide();
  SExpMenu.hide();
  ChallengeMenu.hide();
}

// Makes one button for each named tier of the skill, or a single button of tier 0 when it has no
// tier names. Tiers count from 1 but their field names from 0, so a skill with three names gets
// tiers 1, 2 and 3 at places [0], [1] and [2].
void Restart::addSkillOffers(Skill skill) {
  const auto add = [&](std::string_view name, int tier, const std::string& place) -> SkillOffer& {
    // A deque grows at its end without moving its elements, so references to earlier offers stay
    // valid.
    SkillOffer& offer = skills.emplace_back();
    offer.skill = skill;
    offer.tier = tier;
    offer.button.named(std::string(name)).alsoNamed("ButtonSExp" + place);
    offer.cost.named("ButtonSExpCost" + place);
    offer.level.setVisible(showsLevel(skill));
    return offer;
  };
  int tier = 0;
  for (const std::string_view name : tiersOf(skill)) {
    add(name, tier + 1, cat(number(skill), "[", tier, "]")).button.setVisible(tier == 0);
    ++tier;
  }
  if (tier == 0)
    add(nameOf(skill), 0, cat("[", number(skill), "]")).level.named(cat("ButtonSExp", number(skill), "Lv"));
}

int Restart::ExpReset() {
  const RoundExperience earned = roundExperience(gameDate);
  // The plan has to be replaced before the two redraws at the end, because they read it.
  plan_ = freshPlan(gameDate, earned.experience, earned.grimoires);
  GetExpTXT.setText(experienceBreakdown(gameDate));
  ShowChallenge();
  ExpCheck();
  return earned.experience;
}

int Restart::GetExp() {
  const int experience = ExpReset();
  if (experience == 99) useMemory.award(Achievement::经验丰富);
  return experience;
}

void Restart::RestartMSGBOX() {
  ReStartPanelTxt.write("本轮将获得经验", GetExp(), "\n之后将会进入重置选项\n（你依然可以不重置返回游戏）");
  ReStartPanel.show();
}

void Restart::Restart世界大战() {
  // Called for its side effect: it starts the plan afresh, so purchases, exchanges and challenges
  // picked on an earlier visit are dropped.
  GetExp();
  ReStartPanel.hide();
  SExpMenu.hide();
  ChallengeMenu.hide();
  ReStartMenu.show();
  if (gameDate.PlayRound == 1) useTeach.open(Lesson::newRound);
}

void Restart::确认重置() {
  // The perk is looked up in the plan, so buying it on this screen is enough. DoNewGame does not
  // ask again.
  if (plan_.UseExp[Perk::穿越时空] == 0) {
    useHelp.GetHelp("至少要习得穿越时空才能重置");
    return;
  }
  std::string text =
      cat("剩余", plan_.NowExp, "经验未分配，直到下次重置时无法再次分配\n确认后将继承部分要素重新开始游戏");
  // The two optional lines appear only when the plan holds the skill that opens the choice.
  if (plan_.UseSExp[Skill::时间掌握] > 0) {
    text += cat("\n\n", plan_.StartPoint ? "<color='blue'>已选择</color>" : "<color='red'>未选择</color>",
                "从世界大战开始游戏");
  }
  if (plan_.UseSExp[Skill::挑战自我] > 0) {
    const int chosen = chosenChallengeCount(plan_);
    text +=
        chosen == 0 ? "\n<color='blue'>未开启</color>挑战" : cat("\n<color='blue'>开启了", chosen, "</color>项挑战");
  }
  ReStartPanel2Txt.setText(text);
  ReStartPanel2.show();
}

void Restart::DoNewGame() {
  // Working on a copy leaves the running record as it was until switchTo takes over. The head
  // start comes after DoReStart, so that it is laid upon the restarted record.
  GameDate next = gameDate;
  DoReStart(next, plan_);
  if (plan_.StartPoint) NewStartWar(next);
  useSave.switchTo(std::move(next));
}

void Restart::DoExp(Perk perk) {
  learn(plan_, perk);
  ExpCheck();
}

// A tiered offer has a fixed target, so the button of tier 2 always stands for level 2. An
// untiered one moves on with the plan and asks nextLevel.
SkillLevel Restart::targetOf(const SkillOffer& offer) const {
  return offer.tier > 0 ? SkillLevel{.skill = offer.skill, .level = offer.tier} : nextLevel(plan_, offer.skill);
}

void Restart::SExp(const SkillOffer& offer) {
  learn(gameDate, plan_, targetOf(offer));
  ExpCheck();
}

void Restart::exchange() {
  SExpChange(plan_);
  ExpCheck();
}

void Restart::SExpOpen() {
  // The button is greyed but still visible without this technology, so the click itself has to be
  // checked.
  if (!gameDate.done(Tech::探索次元)) return;
  ChallengeMenu.hide();
  SExpMenu.show();
}

void Restart::ChallengeOpen() {
  if (plan_.UseSExp[Skill::挑战自我] <= 0) return;
  SExpMenu.hide();
  ChallengeMenu.show();
}

void Restart::从世界大战开始() {
  // The choice also goes into Set8 of the running record, where freshPlan looks for it. It
  // therefore outlives a fresh plan, unlike a purchase.
  gameDate.Set8 = plan_.StartPoint = !plan_.StartPoint;
  ExpCheck();
}

void Restart::DoChallenge(Trial trial) {
  bool& chosen = plan_.ChallengeOn[trial];
  // A challenge already chosen can always be withdrawn; mayChoose is asked only when one is being
  // added.
  if (chosen || mayChoose(gameDate, trial)) {
    chosen = !chosen;
  } else {
    useHelp.GetHelp("需要习得超越.预知未来后，解锁全部22种阿卡纳，才能选择");
  }
  ShowChallenge();
}

void Restart::ExpCheck() {
  NowExpTxt.write("剩余经验：", plan_.NowExp);
  for (const Perk perk : all<Perk>()) drawPerk(perk);
  const bool transcends = gameDate.done(Tech::探索次元);
  SExpSelect.setScheme(transcends ? Scheme::white : Scheme::grey);
  if (transcends) drawTranscendence();
  ChallengeSelect.setVisible(plan_.UseSExp[Skill::挑战自我] > 0);
}

void Restart::drawPerk(Perk perk) {
  Offer& offer = perks[perk];
  const int cost = nextCost(plan_, perk);
  offer.level.write("Lv", plan_.UseExp[perk]);
  offer.cost.write("花费：", cost);
  // The order matters: a locked perk is grey whatever it costs, and a perk at its cap has the
  // price written above replaced by its cap label.
  if (!unlocked(plan_, perk)) {
    offer.button.setScheme(Scheme::grey);
  } else if (plan_.UseExp[perk] >= rowOf(perk).cap) {
    offer.button.setScheme(Scheme::green);
    offer.cost.setText(rowOf(perk).capLabel);
  } else {
    offer.button.setScheme(priceScheme(plan_.NowExp >= cost));
  }
}

void Restart::drawTranscendence() {
  NowSExpTxt.write("剩余超越：", plan_.NowSEXP);
  // Green means that the round's allowance is used up or that the cap on points held is reached.
  ButtonSChange.setScheme(exchangeOpen(plan_) ? Scheme::white : Scheme::green);
  ButtonStartPoint.setScheme(plan_.StartPoint ? Scheme::green : Scheme::white);
  ButtonStartPoint.setVisible(plan_.UseSExp[Skill::时间掌握] > 0);
  ButtonStartPointOn.setScheme(switchScheme(plan_.StartPoint)).setText(plan_.StartPoint ? "开" : "关");
  for (SkillOffer& offer : skills) drawSkill(offer);
}

void Restart::drawSkill(SkillOffer& offer) {
  const SkillLevel target = targetOf(offer);
  const int level = plan_.UseSExp[offer.skill];
  // A tier appears once the one before it is held: at level 0 only tier 1 shows, at level 2 tiers
  // 1 to 3. Untiered offers always show.
  offer.button.setVisible(offer.tier <= 1 || level >= offer.tier - 1);
  offer.level.write("Lv", level);
  if (level >= target.level) {
    offer.button.setScheme(Scheme::green);
    offer.cost.setText(showsLevel(offer.skill) ? "已满级" : "已习得");
  } else {
    offer.button.setScheme(priceScheme(canLearn(gameDate, plan_, target)));
    offer.cost.write("花费：", priceOf(target), "超越");
  }
}

void Restart::ShowChallenge() {
  for (const Trial trial : all<Trial>()) {
    ChallengeChoice& choice = challenges[trial];
    const std::string_view marker = isStarred(trial) ? "*" : "";
    choice.button.setScheme(plan_.ChallengeOn[trial] ? Scheme::green : Scheme::white);
    // A value other than 0 or 1 leaves the label's text as it was.
    if (gameDate.ChallengeFinish[trial] == 1) {
      choice.state.write("<color=green>已完成", marker, "</color>");
    } else if (gameDate.ChallengeFinish[trial] == 0) {
      choice.state.write("未完成", marker);
    }
  }
  const int score = chosenChallengeScore(plan_);
  ChallengeScoreNow.write("当前挑战分：", score);
  ChallengeScoreBuff.write("挑战分收益：经验+", challengeExperience(score), "  魔典+", ChallengeScoreMC(score));
}

}  // namespace kelvoran
