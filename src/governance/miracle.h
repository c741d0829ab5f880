#pragma once

#include <array>

#include "core/controller.h"
#include "core/interval.h"
#include "governance/blade.h"
#include "governance/materials.h"
#include "platform/control.h"

namespace kelvoran {

/// The crafting screen (奇迹): materials, artefacts and the blade. Only the blade says why it refuses.
class Miracle : public Controller {
 public:
  struct MaterialRow {
    Button plate;
    Text count;
    Button craft;
    Button automatic;
  };

  struct ArtefactRow {
    Button plate;
    Text level;
    Button raise;
  };

  explicit Miracle(const Links& links);

  void begin() override { MiracleCheck(); }
  void update(float seconds) override;

  void MiracleCheck();
  void TopMiracle();
  /// Redraws the overlay of material counts, which the overlord's screen shares.
  void drawOverlay(std::string_view footer = {});
  void KnifeCheck();

  /// Crafts one batch and redraws nothing, so the automatic investment may call it every frame.
  void craft(Material material);
  void AutoOn(Material material);
  void SetAuto(Batch batch);
  void levelUp(Artefact artefact);
  /// Switches the overlay of material counts.
  void SetMiracle();
  /// Opens the blade's dialog, once a wish has made the blade worth forging.
  void 屠人宝刀();
  void 屠人宝刀升级(const BladeStep& step);

  Panel MiracleMenu{"MiracleMenu"};
  EnumArray<Batch, Button, 3, 1> AutoSet;
  /// Holds the overlay. Each screen that spends materials has it `shownWith` its own panel.
  Stack overlayLayer;
  Panel MiracleNum{"MiracleNum"};
  /// A line of the overlay: a material held, and how many.
  struct MaterialCount {
    Row line;
    Text name;
    Text count;
  };
  EnumArray<Material, MaterialCount, 20, 1> counts;
  /// Under the counts, the grimoires where they are known.
  Text MiracleNumTxt{"MiracleNumTxt"};
  Button MiracleNumOn{"MiracleNumOn"};

  EnumArray<Material, MaterialRow, 20, 1> materials;
  EnumArray<Artefact, ArtefactRow, 47, 1> artefacts;
  Button buttonMiracleEX1{"buttonMiracleEX1"};

  Button buttonKnife{"buttonKnife"};
  Text KnifeName{"KnifeName"};
  Button KnifeDo{"KnifeDo"};
  Panel KnifeMenu{"KnifeMenu"};
  std::array<Panel, topBladeRank + 1> KnifeRank;
  std::array<Button, bladeStepCount> KnifeStep;

 private:
  void drawBatches();
  void EventAppearA(Material material);
  void EventAppearB(Artefact artefact);
  void drawBladeRow();
  /// Flashes the control, or the tab while the screen is closed.
  void LvUpAnime(const Control& control);

  Interval oneSecond{0.5F};
  Interval oneSecondK{0.5F};
};

}  // namespace kelvoran
