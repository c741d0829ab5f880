#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/controller.h"
#include "core/state/game_date.h"
#include "platform/control.h"

namespace kelvoran {

/// A project's title, and the bar that tells how much of its next level has been paid.
struct ProjectGauge {
  Text Txt;
  Bar Val;
};

struct ProjectControls {
  Row row;
  ProjectGauge gauge;
  Button Auto;
};

/// The engineering tab (工程): projects are fed with a share of a stock until their next level is paid.
class Engineer : public Controller {
 public:
  /// The amounts in which 潘多拉魔盒 takes a material.
  static constexpr std::array pandoraAmounts{1, 10, 100, 1'000, 10'000};

  explicit Engineer(const Links& links);

  void start() override { NewDate(); }
  void update(float seconds) override;

  /// Invests the project's stock divided by `divisor`.
  void investShare(Project project, int divisor);
  /// Its resource stands at its cap, and the project is on automatic.
  void investAutomatically(Project project);
  void AutoEngineer(Project project);
  void explain(std::string_view project);

  void SetAuto(int divisor);
  void SetAutoAll(bool on);
  void SetAutoOnBegin();

  void SetEX1Type(Material material);
  void SetEX1X(std::size_t amount);
  void SetEX1OK();
  void 精神时间屋(int divisor);
  /// Invests the automatic share of a resource that stands at its cap.
  void 豆腐渣工程(Resource resource);
  void switchShoddyWorks();
  void explainShoddyWorks();

  void NewDate();

  Panel EngineerMenu{"EngineerMenu"};
  Button AutoSet1{"AutoSet1"};
  Button AutoSet2{"AutoSet2"};
  Button AutoSet5{"AutoSet5"};
  Button AutoBegin{"AutoBegin"};
  EnumArray<Project, ProjectControls, 19, 1> projects;
  ProjectControls EngineerEX1;  ///< 潘多拉魔盒
  ProjectControls EngineerEX2;  ///< 精神时间屋
  ProjectControls EngineerEX3;  ///< 豆腐渣工程

  // The dialog in which 潘多拉魔盒 is fed.
  Panel EX1Menu{"EX1Menu"};
  ProjectGauge EX1Gauge;
  EnumArray<Material, Button, 20, 1> MiracleBox;
  EnumArray<Material, Text, 20, 1> MiracleBoxNum;
  std::array<Button, pandoraAmounts.size()> MiracleBoxX;
  Button EX1buttonOK{"EX1buttonOK"};

 private:
  void DoCost(Project project, int divisor);
  void feed(Progress& progress, int cost, int& stock, int offer, const ProjectGauge& gauge);
  void afterShoddyWorks();
  void drawSettings();
  void drawExtras();
  void drawChooser();

  std::optional<Material> EX1Select1;
  std::size_t EX1Select2 = 0;
  /// A redraw was put off while time away was replayed.
  bool redrawDue_ = false;
};

}  // namespace kelvoran
