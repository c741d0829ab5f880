#pragma once

#include "core/controller.h"
#include "core/item_controls.h"
#include "core/state/industry_items.h"
#include "platform/control.h"

namespace kelvoran {

struct EpicLineControls {
  LevelButton build;
  Text Num;
  Bar Val;
};

/// The epic tab (史诗): production lines make epic materials, of which structures are built; both give 诗学.
class Epic : public Controller {
 public:
  explicit Epic(const Links& links);

  /// A new line starts running.
  void build(EpicLine line);
  void step(EpicLine line, int change);
  void build(EpicStructure structure);

  /// Turns the progress gathered so far into whole units.
  void EpicGrow();
  /// Draws the lines.
  void EpicCheck();
  /// Draws the structures. The record's 诗学 changes here and nowhere else.
  void EpicCheckB();
  /// Both.
  void refresh();

  Panel EpicMenu{"EpicMenu"};
  Text MilepostTxt{"MilepostTxt"};
  EnumArray<EpicLine, EpicLineControls, 13> lines;
  EnumArray<EpicStructure, LevelButton, 15> structures;

 private:
  void buy(EpicLine line);
  void buy(EpicStructure structure);
  void EpicMSG(EpicLine line);
  void draw(EpicStructure structure);
  void PoetrySet();
};

}  // namespace kelvoran
