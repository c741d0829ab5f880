/*
 * Holds the price list that takes the blade from rank 1 to rank 8, and carries out the payments. A
 * step is tested with isDue() and affordable(), then paid with payStep(); temperBlade() has to
 * follow, as it raises the rank once three steps are paid. The state lies in GameDate: KnifeLv is
 * the present rank, and elements 1 to 3 of KnifeData mark what has been paid at that rank.
 */
#include "governance/blade.h"

#include <algorithm>
#include <array>

#include "core/state/numbers.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

/// A rusty blade needs one step, where every later rank needs three.
constexpr int rustyRank = 1;
constexpr std::size_t stepsPerRank = 3;

// One step for rank 1 and three for each of ranks 2 to 7 make 19. Each step uses just one of
// price, savings and sacrifice, and must: describe() and affordable() stop at the first kind they
// find, whereas payStep() takes whatever is set. Too few rows would still compile and leave blank
// steps at the end.
constexpr std::array<BladeStep, bladeStepCount> steps{{
    {.rank = rustyRank,
     .price = {{Material::千年古木, 999}, {Material::金刚砂, 999}, {Material::大马士革钢, 999}},
     .shortage = "材料不足"},
    {.rank = 2, .flag = 1, .price = {{mana, 3'000'000}}, .shortage = "魔力不足"},
    {.rank = 2, .flag = 2, .price = {{soul, 3'000'000}}, .shortage = "灵魂不足"},
    {.rank = 2, .flag = 3, .price = {{chakra, 3'000'000}}, .shortage = "查克拉不足"},
    {.rank = 3, .flag = 1, .price = {{gold, 3'000'000}}, .shortage = "黄金不足"},
    {.rank = 3, .flag = 2, .savings = Savings{&GameDate::Exp, "剩余经验", 50}, .shortage = "剩余经验不足"},
    {.rank = 3,
     .flag = 3,
     .sacrifice = Sacrifice{.artefact = Artefact::快乐水, .levels = 20, .takesAll = true},
     .shortage = "快乐水等级不足"},
    {.rank = 4, .flag = 1, .price = {{honor, 3'000'000}}, .shortage = "荣誉不足"},
    {.rank = 4, .flag = 2, .price = {{Material::水晶球, 2'000}}, .shortage = "水晶球不足"},
    {.rank = 4,
     .flag = 3,
     .sacrifice = Sacrifice{.artefact = Artefact::金坷垃, .levels = 20},
     .shortage = "金坷垃等级不足"},
    {.rank = 5, .flag = 1, .price = {{EpicLine::钛钢, 50}, {EpicLine::纳米管, 50}}, .shortage = "钛钢或纳米管不足"},
    {.rank = 5, .flag = 2, .price = {{Material::禁书目录, 2'000}}, .shortage = "禁书目录不足"},
    {.rank = 5, .flag = 3, .savings = Savings{&GameDate::SExp, "超越点数", 3}, .shortage = "超越点数不足"},
    {.rank = 6, .flag = 1, .price = {{EpicLine::以太币, 100}}, .shortage = "以太币不足"},
    {.rank = 6, .flag = 2, .price = {{EpicLine::伪典, 50}, {EpicLine::虚伪魔像, 50}}, .shortage = "伪典或虚伪魔像不足"},
    {.rank = 6, .flag = 3, .price = {{EpicLine::夸克, 30}}, .shortage = "夸克不足"},
    {.rank = 7, .flag = 1, .price = {{Material::贤者之石, 9'999}}, .shortage = "贤者之石不足"},
    {.rank = 7, .flag = 2, .price = {{EpicLine::愚者之石, 100}}, .shortage = "愚者之石不足"},
    {.rank = 7, .flag = 3, .savings = Savings{&GameDate::MaCode, "魔典", 5}, .shortage = "魔典不足"},
}};

}  // namespace

std::span<const BladeStep, bladeStepCount> bladeSteps() { return steps; }

// Rank 1 and numbers outside the range both get the rusty name.
std::string_view bladeName(int rank) {
  switch (rank) {
    case 2: return "屠人宝刀·原初";
    case 3: return "屠人宝刀·序";
    case 4: return "屠人宝刀·破";
    case 5: return "屠人宝刀·斩";
    case 6: return "屠人宝刀·天";
    case 7: return "屠人宝刀·源数";
    case 8: return "屠人宝刀·混沌";
    default: return "生锈的屠人宝刀";
  }
}

std::string describe(const BladeStep& step) {
  if (step.savings) return cat("花费", step.savings->amount, step.savings->name);
  if (const auto& sacrifice = step.sacrifice) {
    return sacrifice->takesAll ? cat("献祭全部", nameOf(sacrifice->artefact), "（至少", sacrifice->levels, "级）")
                               : cat("献祭", sacrifice->levels, "级", nameOf(sacrifice->artefact));
  }
  std::string text;
  for (const Cost& cost : step.price)
    text += cat(text.empty() ? "花费" : "、", ShowNum(cost.amount), nameOf(cost.currency));
  return text;
}

// The step of rank 1 has flag 0, an element that payStep() does not write.
bool isDue(const GameDate& g, const BladeStep& step) { return g.KnifeLv == step.rank && g.KnifeData[step.flag] == 0; }

bool affordable(const GameDate& g, const BladeStep& step) {
  // The field is a member pointer, so one line serves Exp, SExp and MaCode alike.
  if (step.savings) return g.*step.savings->field >= step.savings->amount;
  if (step.sacrifice) return g.level(step.sacrifice->artefact) >= step.sacrifice->levels;
  return affordable(g, step.price);
}

void payStep(GameDate& g, const BladeStep& step) {
  pay(g, step.price);
  if (step.savings) g.*step.savings->field -= step.savings->amount;
  if (step.sacrifice) {
    int& level = g.level(step.sacrifice->artefact);
    // Both sacrifices ask for 20 levels, but from level 26 快乐水 falls to 0 and 金坷垃 to 6.
    level = step.sacrifice->takesAll ? 0 : level - step.sacrifice->levels;
  }
  if (step.rank == rustyRank) {
    // The rank rises at once here, because temperBlade() does nothing at rank 1.
    ++g.KnifeLv;
  } else {
    g.KnifeData[step.flag] = 1;
  }
}

void temperBlade(GameDate& g) {
  const auto flags = std::span(g.KnifeData).subspan(1, stepsPerRank);
  if (g.KnifeLv <= rustyRank || g.KnifeLv >= topBladeRank) return;
  if (!std::ranges::all_of(flags, [](int flag) { return flag == 1; })) return;
  ++g.KnifeLv;
  // The ranks share these flags. Left at 1, they would make the steps of the new rank look paid,
  // and isDue() would turn them down.
  std::ranges::fill(flags, 0);
}

}  // namespace kelvoran
