#pragma once

#include <cstdint>
#include <optional>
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
  /// Tells the player when it fails: at once, then at most once a minute for as long as it goes on failing.
  void SaveGameNew();
  /// True while the last save failed.
  bool saveFailing() const { return failedNotice_.has_value(); }
  /// False, with the record untouched, where a copy is there but cannot be read.
  bool LoadGameNew();
  /// Tells the player what became of the copies that failed their check, once the game has begun, so that no message
  /// of the loading itself takes its place.
  void tellLoadNotice();
  /// Looks for a copy that is there but cannot be read.
  void lookForUnreadableSave() { unreadable_ = folder.unreadable(); }
  /// What stops the game from continuing or beginning anew, in the player's words; empty where nothing does.
  std::string unreadableNotice() const;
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

  void tellFailedSave();

  std::string sharedFileText() const;
  /// None where the typed names would lead out of the shared storage or name no file.
  std::optional<Path> sharedFile() const;

  std::optional<Unreadable> unreadable_;
  std::string loadNotice_;
  /// The notice of the failing save, while it fails, and when it was last shown, in clock ticks.
  std::optional<std::string> failedNotice_;
  std::int64_t failedNoticeShown_ = 0;
};

}  // namespace kelvoran
