/*
 * Builds the text of an analysis from ledgers, chakra sources and merits at the moment it is asked
 * for; the text is not refreshed afterwards. Do局势分析help is the hub: opening the dialog and
 * flipping the chakra switch both end there, and it picks the text builder and scrolls the panel
 * back to the top. The state kept between calls is UnlockC, which decides whether idle chakra
 * sources are listed too.
 */
#include "help/situation.h"

#include "core/economy/balances.h"
#include "core/economy/chakra_income.h"
#include "core/item_controls.h"
#include "core/main_controller.h"
#include "core/state/game_date.h"
#include "governance/round_experience.h"
#include "research/penalties.h"
#include "research/science.h"

namespace kelvoran {
namespace {

enum class Side : std::uint8_t { credit, debit };

// One call gives one side of the ledger. Terms not marked as listed are left out, so the lines
// need not add up to the total shown above them.
std::string lines(const Ledger& ledger, Side side, std::string_view unit) {
  std::string text;
  for (const Ledger::Term& term : ledger.terms()) {
    if (term.listed && term.debit == (side == Side::debit)) text += cat(term.label, term.amount, unit, "\n");
  }
  return text;
}

std::string balanceSheet(const Ledger& ledger, std::string_view unit) {
  return cat("\n生产\n", lines(ledger, Side::credit, unit), "\n消耗\n", lines(ledger, Side::debit, unit));
}

std::string figureText(std::optional<Wide> figure) { return figure ? cat(*figure) : std::string(); }

std::string powerAnalysis(const GameDate& g) {
  return cat("当前总电力：", g.ElectricPower, "W\n",
             when(g.ElectricPower < 0, "<color=red>电力为负值，电力设施无法生效！</color>\n"),
             balanceSheet(powerBalance(g), "W"));
}

std::string calculationAnalysis(const GameDate& g) {
  return cat("当前总演算力：", g.Calculate, "\n",
             when(g.Calculate < 0, "<color=red>演算力为负值，部分效果无法生效！</color>\n"),
             balanceSheet(calculationBalance(g), ""));
}

// The figures in now come ready from the caller, while the offsets are worked out here from the
// record.
std::string repulsionAnalysis(const GameDate& g, const Repulsion& now) {
  const Ledger offsets = repulsionOffsets(g);
  return cat("当前承受位面斥力影响：-", now.W_Z, "%\n", when(now.W_B > 0, "抵消影响富余：", now.W_B, "%\n"),
             "\n产生影响\n环境影响：-", now.W_X, "%\n积蓄力量次数惩罚：-", now.W_Y, "% （每", now.W_Y1, "次-1%，上限",
             now.W_Y2, "）\n", lines(offsets, Side::debit, "%"), "\n抵消影响\n", lines(offsets, Side::credit, "%"));
}

std::string chakraAnalysis(const GameDate& g, const Economy& economy, bool everySource) {
  std::string text = "\n\n显示数据不包括三段变身的效果\n\n精神之力 +1\n";
  for (const ChakraSource& source : chakraSources(g, economy)) {
    const std::string name = cat(source.label, figureText(source.figure));
    if (everySource) {
      text += cat(name, " +", source.amount, "/", source.most, "\n");
    } else if (source.amount != 0 && !source.dormant) {
      // A negative amount brings its own minus sign, so only a space is set before it: 3 reads +3
      // and -3 reads -3.
      text += cat(name, source.amount > 0 ? " +" : " ", source.amount, "\n");
    }
  }
  return text;
}

std::string lines(std::span<const Merit> merits) {
  std::string text;
  // A merit with a forecast shows that in place of its present amount: amount 2 with foreseen 5
  // reads +5.
  for (const Merit& merit : merits)
    text +=
        when(merit.listed, merit.label, figureText(merit.figure), "：+", merit.foreseen.value_or(merit.amount), "\n");
  return text;
}

std::string experienceAnalysis(const GameDate& g) {
  return cat("经验\n", lines(experienceMerits(g)), "\n魔典\n", lines(grimoireMerits(g)));
}

}  // namespace

Situation::Situation(const Links& links) : Controller(links) {
  for (int index = 0; Button & button : SituationButton) button.named(cat("SituationButton[", index++, "]")).hide();
  UnlockCButton.alsoNamed("UnlockCButton").alsoNamed("UnlockCOn").hide();
}

void Situation::open() {
  SituationPanel.show();
  Do局势分析help(Analysis::菜单);
}

void Situation::Do局势分析help(Analysis analysis) {
  // The switch belongs to the chakra page alone, so it is hidden on the way to any other page.
  UnlockCButton.setVisible(analysis == Analysis::查克拉);
  switch (analysis) {
    case Analysis::菜单:
      showEarnedButtons();
      SituationTxt.setText("请选择需要分析的项目");
      break;
    case Analysis::电力: SituationTxt.setText(powerAnalysis(gameDate)); break;
    case Analysis::演算力: SituationTxt.setText(calculationAnalysis(gameDate)); break;
    case Analysis::位面斥力: SituationTxt.setText(repulsionAnalysis(gameDate, useScience.lastRepulsion())); break;
    case Analysis::查克拉:
      UnlockCButton.setScheme(switchScheme(UnlockC));
      SituationTxt.setText(chakraAnalysis(gameDate, useMain.economy, UnlockC));
      break;
    case Analysis::经验: SituationTxt.setText(experienceAnalysis(gameDate)); break;
  }
  SituationPanel.rewind();
}

void Situation::显示未解锁查克拉() {
  UnlockC = !UnlockC;
  Do局势分析help(Analysis::查克拉);
}

Control& Situation::buttonOf(Analysis analysis) {
  // Slot 1 is the help button, so 电力, whose value is 1, moves to slot 0. The later ones use their
  // own value, from 演算力 in slot 2 to 经验 in slot 5. 菜单 would give slot 0 as well.
  return SituationButton.at(analysis == Analysis::电力 ? 0 : static_cast<std::size_t>(analysis));
}

// Buttons are only shown here, never hidden again: if a condition stops holding, a button that is
// already out stays out.
void Situation::showEarnedButtons() {
  const bool transcended = gameDate.done(Tech::探索次元);
  buttonOf(Analysis::电力).show();
  if (gameDate.done(Tech::侦查敌情)) buttonOf(Analysis::演算力).show();
  if (transcended) buttonOf(Analysis::位面斥力).show();
  if (gameDate.done(Tech::神秘力量)) buttonOf(Analysis::查克拉).show();
  // A round begun with the World War earns experience only once it has left this dimension.
  if ((gameDate.mode == 1 && gameDate.done(Tech::世界大战)) || (gameDate.mode == 2 && transcended))
    buttonOf(Analysis::经验).show();
}

}  // namespace kelvoran
