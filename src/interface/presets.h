#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/controller.h"
#include "interface/allocations.h"
#include "platform/control.h"
#include "platform/files.h"

namespace kelvoran {

/// Keeps the levels in use as a short text, and applies such a text again. It never buys anything.
class Presets : public Controller {
 public:
  /// In place of a slot: the clipboard on the way out, the paste field on the way in.
  static constexpr int asText = 0;
  static constexpr int slotCount = 5;

  struct Slot {
    Button LvSetLocalLoad;
    Button LvSetLocalShow;
  };

  struct Page {
    Panel LvSetMenuType;
    Button LvSetSelectType;
  };

  explicit Presets(const Links& links);

  void OpenLvSet();
  /// Page 0 is the text's, page 1 the slots'.
  void LvSetType(int page);
  void OutLvSet(int slot);
  void LoadLvSet(int slot);
  void ShowLv(int slot);

  Panel LvSetMenu{"LvSetMenu"};
  Toggle LvSet1{"LvSet1"};
  Toggle LvSet2{"LvSet2"};
  Toggle LvSet3{"LvSet3"};
  Toggle LvSet4{"LvSet4"};
  Toggle LvSetN{"LvSetN"};
  Panel LvSet3Button{"LvSet3Button"};
  Panel LvSet4Button{"LvSet4Button"};
  Input NoteSet{"NoteSet"};
  Input LoadSet{"LoadSet"};
  std::array<Page, 2> pages;
  /// Slot 1 comes first.
  std::array<Slot, slotCount> slots;
  Panel ReadArea{"ReadArea"};
  Text ReadAreaTxt{"ReadAreaTxt"};

 private:
  /// A family's levels, or without a family the player's note.
  struct Section {
    std::optional<Family> family;
    std::vector<int> levels;
    std::string note;
  };

  std::string exportText();
  std::string ReadLv(int slot) const;
  /// None, and the player told why, unless the whole text is sound.
  std::vector<Section> readSections(int slot);
  std::optional<std::vector<Section>> parse(std::string_view text);
  Path slotFile(int slot) const;
};

}  // namespace kelvoran
