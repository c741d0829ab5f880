#pragma once

#include <string>
#include <string_view>

#include "core/controller.h"
#include "core/save/save_folder.h"
#include "platform/control.h"

namespace kelvoran {

/// Keeps the record between runs, and carries it between devices: as text through the clipboard, or as a file in the
/// shared storage.
class Save : public Controller {
 public:
  static constexpr float ThisGameVer = 3.62F;

  explicit Save(const Links& links);

  void start() override { 默认路径(); }

  bool SaveExists() const { return folder.holdsSave(); }
  void SaveGameNew();
  void LoadGameNew();
  /// False, with the record untouched, where the backup of the old format cannot be read.
  bool loadOldBackup();
  /// Starts again from a new record, and leaves no older copy that could bring this game back.
  void deleteGame();
  /// Saves the record and then plays on with it, from the start panel. Where it cannot be saved, nothing changes.
  bool switchTo(GameDate next);

  void OutPutSave();
  void InPortSave();

  void 默认路径();
  void WayChange();
  void SaveOutCheck();
  void SaveOut();
  void SaveInCheck();
  void SaveIn();

  void DeleteADFile();
  void 删除广告文件help();
  void AboutSave();

  SaveFolder folder;

  Input SaveTxt{"SaveTxt"};
  Input InputWay{"InputWay"};
  Input InputName{"InputName"};
  Text WayMsg{"WayMsg"};
  Panel Out{"Out"};
  Panel In{"In"};

 private:
  /// Marks a record as this version's. One from a later version is refused, and the player told.
  bool stamp(GameDate& g);
  void adopt(const GameDate& loaded);
  void import(GameDate imported);

  std::string sharedFileText() const;
  /// None where the typed names would lead out of the shared storage or name no file.
  std::optional<Path> sharedFile() const;
};

}  // namespace kelvoran
