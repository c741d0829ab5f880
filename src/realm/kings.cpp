#include "realm/kings.h"

#include "core/state/numbers.h"

namespace kelvoran {
namespace {

constexpr EnumArray<King, KingSkill, 5, 1> freezingWaves{{
    KingSkill::邪眼魔女_冻结的波动,
    KingSkill::无欲使徒_冻结的波动,
    KingSkill::魔导白学家_冻结的波动,
    KingSkill::绿色恶魔_冻结的波动,
    KingSkill::Ω_冻结的波动,
}};

}  // namespace

bool kingsOpen(const GameDate& g) { return g.SExpLv[Skill::四天王出阵] > 0 && g.FourKingLevel > 4; }

int MaxGrow(const GameDate& g, King king) {
  if (!kingsOpen(g)) return 0;
  return saturate(Wide{g.SExpLv[Skill::四天王出阵]} + 4 + (g.SitennouSkill[freezingWaves[king]] >= 1 ? 1 : 0));
}

}  // namespace kelvoran
