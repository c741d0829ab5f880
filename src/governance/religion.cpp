/*
 * Shows the religion screen and passes the player's donations, rites and 魔女教 purchases on to the
 * functions that change the record. Each of these ends in NewDate, which settles the faith first
 * and then redraws everything from the record. Which of the single and hundredfold buttons is
 * visible is a matter of this screen alone and is not stored in the record.
 */
#include "governance/religion.h"

#include <iterator>

#include "core/main_controller.h"
#include "help/help.h"
#include "realm/temples.h"
#include "research/catalogue.h"

namespace kelvoran {
namespace {

/// What the next two religion levels bring.
std::string prospects(const GameDate& g) {
  // The first entry describes level 1, so the current level is also the index of the next level's
  // reward.
  const std::string rewards[] = {
      "\nLv1时解锁宗教活动.做礼拜，可以消耗信仰池生产文化",
      cat("\nLv2时解锁工程.魔经，撰写一系列宗教著作，根据魔经等级能提高宗教设施效果，升级工程需要消耗灵魂",
          when(g.PlayRound >= 2, "，并解锁议案.重视教义")),
      "\nLv3时解锁宗教活动.领悟真理，可以消耗信仰池生产科学",
      "\nLv4时解锁宗教活动.钻研经文，可以消耗信仰池生产魔力",
      "\nLv5时解锁宗教活动.筹集募捐，可以消耗信仰池生产黄金",
      "\nLv6时解锁宗教活动.制裁异端，可以消耗信仰池生产灵魂",
      "\n到达Lv7，并完成解放北美洲，解锁宗教活动.社区义工，可以消耗信仰池获得生产力",
      "\n到达Lv8，并完成解放亚特兰蒂斯，解锁宗教活动.魔地巡礼，可以消耗信仰池获得魔水晶",
  };
  const int level = g.ReligionLevel;
  // A negative level would index before the start of the array.
  if (level < 0) return {};
  if (level >= std::ssize(rewards)) {
    return cat("\n9级开始，每提升一级魔教等级，万魔殿合计等级上限+", templeCapStep(g),
               "，万魔殿需要完成科学.神明崇拜后解锁");
  }
  // At level 0 this lists levels 1 and 2; at level 7 only the last entry remains. From level 8 on,
  // the branch above answers instead.
  return level + 1 < std::ssize(rewards) ? rewards[level] + rewards[level + 1] : rewards[level];
}

}  // namespace

Religion::Religion(const Links& links) : Controller(links) {
  for (const ActivityRow& activity : activities()) {
    // Activities without a payout get no controls. NewDate makes the same test before it shows a
    // row.
    if (!activity.payout) continue;
    ActivityControls& rite = rites[activity.id];
    rite.row.named(cat("ButtonReligion", number(activity.id))).hide();
    // These names count from 0 and the row's from 1: activity 1 has ButtonReligion1, Button1[0]
    // and Button100[0].
    rite.one.named(cat("Button1[", number(activity.id) - 1, "]"));
    rite.hundred.named(cat("Button100[", number(activity.id) - 1, "]"));
  }
  ReligionLevelSlider.alsoNamed("ReligionLevelVal");
  Button10k.hide();
  Button100k.hide();
  witchCult.button.named("WitchCultButton");
  witchCult.label.named("WitchCultLv");
  ArcanaButton.hide();
  showBatchSize();
}

void Religion::贡献信仰(int divisor) {
  useMain.holdAutomation();
  contributeFaith(gameDate, divisor);
  NewDate();
}

void Religion::donateAutomatically() {
  // Uses the divisor kept in the record and, unlike a donation by hand, does not hold automation.
  contributeFaith(gameDate, gameDate.EngineerAutoSet);
  NewDate();
}

void Religion::switchAutoDonation() {
  useMain.holdAutomation();
  gameDate.autoDonate() = !gameDate.autoDonate();
  FaithAuto.setScheme(switchScheme(gameDate.autoDonate()));
}

void Religion::perform(Activity activity, int points) {
  useMain.holdAutomation();
  practise(gameDate, activity, points);
  NewDate();
}

void Religion::explain(std::string_view activity) {
  useMain.holdAutomation();
  useHelp.SwitchHelp(cat(activity, "help"));
}

void Religion::Change1to100() {
  mode100_ = !mode100_;
  showBatchSize();
}

void Religion::魔教等级() {
  useHelp.GetHelp(
      cat("根据传教等宗教活动可以提升宗教等级的进度槽，等级提升后能解锁新的宗教活动或项目 \n", prospects(gameDate)));
}

void Religion::魔女教() {
  // No price means that there is nothing further to buy, so the click only redraws and gives no
  // notice.
  if (const std::optional<Price> price = witchCultPrice(gameDate)) {
    if (pay(gameDate, *price)) {
      ++gameDate.WitchCult;
      useMain.LvUpAnime(witchCult.label);
    } else {
      useHelp.NoEnough("材料不足");
    }
  }
  NewDate();
}

void Religion::NewDate() {
  GameDate& g = gameDate;
  // Runs before anything is read, so the pool, level and progress drawn below already include its
  // changes.
  FaithChange(g);
  FaithPool.setText(ShowNum(faithPool(g)));
  const int cost = religionLevelCost(g);
  ReligionLevel.write("Lv", g.ReligionLevel);
  // Both numbers are cast, since a division of integers would leave the slider at 0 until the
  // level was full: 250 of 1,000 has to give 0.25.
  ReligionLevelSlider.write(g.ReligionEXP, " / ", cost)
      .setValue(static_cast<float>(g.ReligionEXP) / static_cast<float>(cost));
  FaithAuto.setScheme(switchScheme(g.autoDonate()));

  for (const ActivityRow& activity : activities()) {
    // Rows are shown once their activity is offered, and nothing here hides them again.
    if (activity.payout && offered(g, activity)) rites[activity.id].row.show();
  }
  if (g.ExpDB[WishCounter::地球愿望链] > 0) {
    Button10k.show();
    Button100k.show();
  }
  // A negative level means that the project is still locked. The test keeps later redraws from
  // unlocking it again.
  if (g.ReligionLevel >= 2 && g.Engineer[Project::魔经].level < 0) unlock(g, {Project::魔经});
  if (g.done(Tech::解放露格尼卡)) showWitchCult();
  ArcanaButton.setVisible(g.SExpLv[Skill::预知未来] > 0);
}

void Religion::showBatchSize() {
  Button1.setScheme(switchScheme(!mode100_));
  Button100.setScheme(switchScheme(mode100_));
  for (ActivityControls& rite : rites) {
    rite.one.setVisible(!mode100_);
    rite.hundred.setVisible(mode100_);
  }
}

void Religion::showWitchCult() {
  const std::optional<Price> price = witchCultPrice(gameDate);
  // Without a price the button turns green, as maxed items do elsewhere, and the price is not
  // dereferenced.
  witchCult.button.show().setScheme(price ? priceScheme(affordable(gameDate, *price)) : Scheme::green);
  witchCult.label.write("Lv", gameDate.WitchCult);
}

}  // namespace kelvoran
