#pragma once

#include <array>
#include <cstdint>

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

enum class Analysis : std::uint8_t { 菜单, 电力, 演算力, 位面斥力, 查克拉, 经验 };

/// 局势分析: lists, as they stand when asked for, the terms that make up some of the realm's totals.
class Situation : public Controller {
 public:
  explicit Situation(const Links& links);

  /// Opens the dialog on its menu, or returns to the menu if it is open.
  void open();
  void Do局势分析help(Analysis analysis);
  /// Switches between the chakra sources at work and all that there are.
  void 显示未解锁查克拉();

  Control& buttonOf(Analysis analysis);

  Panel SituationPanel{"SituationPanel"};
  Text SituationTxt{"SituationTxt"};
  /// One an analysis, but for the second, which opens the dialog's help.
  std::array<Button, 6> SituationButton;
  Button UnlockCButton{"显示未解锁查克拉"};

 private:
  void showEarnedButtons();

  bool UnlockC = false;
};

}  // namespace kelvoran
