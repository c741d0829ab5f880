#pragma once

#include "core/controller.h"
#include "core/interval.h"
#include "core/item_controls.h"
#include "core/state/governance_items.h"
#include "governance/auto_build.h"
#include "governance/permits.h"

namespace kelvoran {

enum class PolicyAction { buy = 1, help, lower, raise };

/// The policies, their extras, and the figures that the realm earns from its other progress.
class Politics : public Controller {
 public:
  explicit Politics(const Links& links);

  void update(float seconds) override;

  void SwitchPolitics(Policy policy, PolicyAction action);
  void SwitchPolitics(PolicyExtra extra, PolicyAction action);
  /// Chooses how much time away is credited.
  void 调整作息(PolicyAction action);
  void 切换龙珠类型();

  /// The figures, then the rows.
  void refresh();
  /// Redraws the rows and buys the automatic levels. It also runs while time away is replayed.
  void PoliticsCheck();

  Permits permits;
  AutoBuild autoBuild;

  Panel PoliticsMenu{"PoliticsMenu"};
  EnumArray<Policy, LevelButton, 34, 1> policies;
  EnumArray<PolicyExtra, LevelButton, 9, 1> extras;
  LevelButton restSchedule;
  LevelButton dragonBallKind;

  Button buttonAllBuff{"全局加成"};
  Button buttonLvSet{"buttonLvSet"};
  Button buttonParliament{"buttonParliament"};
  LevelButton colonies;
  LevelButton tariff;
  LevelButton chamber;
  LevelButton manaGathering;
  LevelButton deduction;
  LevelButton persuasion;
  LevelButton permitCount;
  LevelButton strike;

 private:
  void buy(Policy policy);
  void buy(PolicyExtra extra);
  void PoliticsCheckShow();
  void checkRow(Policy policy);
  void checkRow(PolicyExtra extra);

  Interval oneSecond_{0.5F};
};

}  // namespace kelvoran
