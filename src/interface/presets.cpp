/*
 * Turns the levels in use into a line of text and back, by way of the clipboard, a paste field or
 * numbered slot files. A text is a run of sections, each a name and its levels parted by commas
 * and closed by a bar, as in "Politics,2,0|". Export walks sectionRows and reads the allocations;
 * loading and showing both go through readSections, which fetches the text, has parse check it and
 * tells the player what is wrong. Levels go by position, so the order of a family's allocations is
 * part of the format.
 */
#include "interface/presets.h"

#include <algorithm>
#include <system_error>

#include "core/save/save.h"
#include "core/save/save_text.h"
#include "help/help.h"
#include "platform/device.h"
#include "platform/markup.h"
#include "platform/parse.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "realm/kings.h"

namespace kelvoran {
namespace {

// Ties a family to its name in the text and to the toggle that includes it on export. Two families
// may share a toggle. The name is also the key for reading, so a changed name would make texts
// already saved lose that section.
struct SectionRow {
  Family family;
  std::string_view name;
  Toggle Presets::* included;
};

constexpr SectionRow sectionRows[] = {
    {Family::policies, "Politics", &Presets::LvSet1},  {Family::policyExtras, "PoliticsEx", &Presets::LvSet1},
    {Family::plants, "GetElectric", &Presets::LvSet2}, {Family::consumers, "UseElectric", &Presets::LvSet2},
    {Family::epicLines, "Epic", &Presets::LvSet3},     {Family::trainings, "Sitennou", &Presets::LvSet4},
};

}  // namespace

Presets::Presets(const Links& links) : Controller(links) {
  LvSet1.setOn(true);
  LvSet2.setOn(true);
  // These two stay hidden until OpenLvSet finds their part of the game open; nothing here hides
  // them again.
  LvSet3Button.hide();
  LvSet4Button.hide();
  for (int index = 0; Page & page : pages) {
    page.LvSetMenuType.named(cat("LvSetMenuType[", index, "]"));
    page.LvSetSelectType.named(cat("LvSetSelectType[", index, "]")).alsoNamed(cat("LvSetType(", index, ")"));
    page.LvSetMenuType.setVisible(index == 0);
    page.LvSetSelectType.setScheme(index++ == 0 ? Scheme::green : Scheme::white);
  }
  for (int index = 1; Slot & slot : slots) {
    // Slots count from 1 because 0 means asText, whereas the pages above count from 0.
    slot.LvSetLocalLoad.named(cat("LvSetLocalLoad[", index, "]")).alsoNamed(cat("LoadLvSet(", index, ")"));
    slot.LvSetLocalShow.named(cat("LvSetLocalShow[", index, "]")).alsoNamed(cat("ShowLv(", index, ")"));
    ++index;
  }
}

void Presets::OpenLvSet() {
  LvSetMenu.show();
  if (gameDate.done(Tech::科技革命)) LvSet3Button.show();
  if (kingsOpen(gameDate)) LvSet4Button.show();
  for (int index = 1; Slot & slot : slots) {
    // The colour tells only whether the file exists; a white slot may still turn out unreadable
    // when it is loaded.
    const Scheme scheme = platform.files.exists(slotFile(index++)) ? Scheme::white : Scheme::grey;
    slot.LvSetLocalLoad.setScheme(scheme);
    slot.LvSetLocalShow.setScheme(scheme);
  }
}

void Presets::LvSetType(int page) {
  // Any page but the first is the slots'.
  for (int index = 0; Page & each : pages) {
    // Both sides ask "is it the first page?", so page 2 also chooses the one at index 1.
    const bool chosen = (index++ == 0) == (page == 0);
    each.LvSetMenuType.setVisible(chosen);
    each.LvSetSelectType.setScheme(chosen ? Scheme::green : Scheme::white);
  }
  OpenLvSet();
}

void Presets::OutLvSet(int slot) {
  const std::string text = exportText();
  if (slot == asText) {
    platform.device.copyToClipboard(text);
    useHelp.GetHelp("设置已复制到剪贴板，可以粘贴至记事本等软件来记录配置");
  } else if (text.empty()) {
    useHelp.GetHelp("没有勾选内容");
  } else {
    try {
      const Replaced replaced = replaceFile(platform.files, slotFile(slot), text);
      useHelp.GetHelp(cat("已保存至配置", slot,
                          when(replaced.keptAside.has_value(), "\n原来的配置文件无法读取，没有覆盖它，它改名保留在：\n",
                               literal(replaced.keptAside.value_or(Path()).string()))));
      // Run again so that a slot saved for the first time turns from grey to white.
      OpenLvSet();
    } catch (const std::system_error& failure) {
      platform.device.warn(cat("配置保存失败: ", failure.what()));
      useHelp.GetHelp(writingFailed(platform.files, slotFile(slot), failure));
    }
  }
}

void Presets::LoadLvSet(int slot) {
  const std::vector<Section> sections = readSections(slot);
  if (sections.empty()) return;
  for (const Section& section : sections) {
    if (!section.family) continue;
    const std::vector<Allocation> rows = allocations(gameDate, *section.family);
    // parse keeps no more levels than the family has items, which is what holds place within rows.
    for (std::size_t place = 0; const int level : section.levels) {
      const Allocation& row = rows[place++];
      // An item of which nothing is owned is left alone when more is asked of it; a training falls to its cap.
      if (level <= row.bound || row.bound > 0 || section.family == Family::trainings) {
        // With a bound of 4, a level of 9 becomes 4. With a bound of 0, a level of 3 leaves a
        // policy as it is but sets a training to 0.
        row.inUse = std::min(level, row.bound);
      }
    }
  }
  useHelp.GetHelp("已导入配置");
}

void Presets::ShowLv(int slot) {
  const std::vector<Section> sections = readSections(slot);
  if (sections.empty()) return;
  std::string list;
  for (const Section& section : sections) {
    if (!section.family) {
      list += cat("备注：", section.note, "\n");
      continue;
    }
    const std::vector<Allocation> rows = allocations(gameDate, *section.family);
    // place has to move on for levels of zero too, or the labels after them would belong to the
    // wrong items.
    for (std::size_t place = 0; const int level : section.levels)
      list += when(level > 0, rows[place++].label, level, "\n");
  }
  ReadAreaTxt.setText(list);
  ReadArea.show();
}

std::string Presets::exportText() {
  std::string text = when(LvSetN.isOn() && !NoteSet.text().empty(), "Note,", NoteSet.text(), "|");
  for (const SectionRow& section : sectionRows) {
    if (!(this->*section.included).isOn()) continue;
    text += section.name;
    for (const Allocation& row : allocations(gameDate, section.family)) text += cat(",", row.inUse);
    text += '|';
  }
  return text;
}

std::string Presets::ReadLv(int slot) const {
  if (slot == asText) return LoadSet.text();
  const std::string text = platform.files.read(slotFile(slot));
  // A byte order mark left in front would become part of the first section's name, which would
  // then match no row.
  return text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
}

std::vector<Presets::Section> Presets::readSections(int slot) {
  std::string text;
  try {
    text = ReadLv(slot);
  } catch (const std::system_error& failure) {
    // A slot never saved to is only empty; one that is there and cannot be read says why.
    const FileFault fault = faultOf(failure);
    if (fault == FileFault::tooLarge) {
      useHelp.GetHelp(cat("配置文件超过4 MB，不是本游戏写的配置，没有读取：\n", literal(slotFile(slot).string())));
      return {};
    }
    // A missing file goes on with an empty text, which yields no family and so ends in the message
    // that the preset is empty.
    if (fault != FileFault::missing) {
      useHelp.GetHelp(cat("无法读取配置（", reasonOf(fault, true), "）：\n", literal(slotFile(slot).string())));
      return {};
    }
  }
  const auto sections = parse(text);
  // A text with nothing but a note is refused: at least one family must be there.
  if (sections && std::ranges::any_of(*sections, [](const Section& section) { return section.family.has_value(); })) {
    return *sections;
  }
  useHelp.GetHelp(text.empty() ? "这个配置里没有内容" : "内容输入错误");
  return {};
}

// One level that is not a number rejects the whole text, so LoadLvSet never applies half of it.
// Sections with unknown names are skipped instead.
std::optional<std::vector<Presets::Section>> Presets::parse(std::string_view text) {
  std::vector<Section> sections;
  for (const std::string_view piece : split(text, "|")) {
    const std::vector<std::string_view> fields = split(piece, ",");
    // No row is called Note, so the search below finds nothing and the loop goes on to the next
    // piece.
    if (fields[0] == "Note" && fields.size() > 1) sections.push_back({.note = std::string(fields[1])});
    const SectionRow* row = std::ranges::find(sectionRows, fields[0], &SectionRow::name);
    if (row == std::end(sectionRows)) continue;

    const std::size_t items = allocations(gameDate, row->family).size();
    Section& section = sections.emplace_back(Section{.family = row->family});
    // Field 0 is the name. For a family of four items, "3,-1" becomes 3, 0, 0, 0, or just 3, 0 for
    // the epic lines; fields beyond the fourth are not even parsed.
    for (std::size_t place = 1; place < fields.size() && place <= items; ++place) {
      const std::optional<int> level = parseInt(fields[place]);
      if (!level) return std::nullopt;
      section.levels.push_back(std::max(*level, 0));
    }
    // What a short section leaves out is switched off, but for the epic lines.
    if (row->family != Family::epicLines) section.levels.resize(items);
  }
  return sections;
}

Path Presets::slotFile(int slot) const { return useSave.folder.path() / cat("LvSet", slot, ".txt"); }

}  // namespace kelvoran
