#pragma once

#include <cstdint>
#include <future>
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
  /// What has been played since the game began is not kept anywhere yet.
  void begin() override;

  bool SaveExists() const { return folder.holdsSave(); }
  /// Tells the player when it fails, or when it is refused for a record of a later version: at once, then at most once
  /// a minute for as long as it goes on failing. The first save that works after that is told too. Where saves are
  /// written in the background, it is told on the first frame after the write, and a save that is still being written
  /// when the next is due is left to finish rather than started again.
  void SaveGameNew();
  /// Waits for a save being written, then saves what has been played since and waits for that too, as the app ends.
  void saveAndWait();
  /// Saves the record as it is now, as the player asks to quit: once the save being written is done, where there is
  /// one. A record of a later version is not saved, and says so as `SaveGameNew` does.
  void saveForQuitting();
  /// True once the save for quitting is written and what it came to told, as it is at once where saves are not written
  /// in the background.
  bool savedForQuitting();
  /// Tells what a save written in the background came to, once it has.
  void update(float seconds) override;
  /// True while the last save failed or was refused.
  bool saveFailing() const { return failedNotice_.has_value(); }
  /// What quitting now would lose, in the player's words; empty where the play is kept.
  std::string lossOnQuitting() const;
  /// False, with the record untouched, where a copy is there but cannot be read, or where none loads: the start panel
  /// then says why.
  bool LoadGameNew();
  /// Plays on with the older copy that the start panel offers beside one that cannot be read. False where that fails.
  bool loadOlderCopy();
  /// Tells the player what became of the copies that failed their check, once the game has begun, so that no message
  /// of the loading itself takes its place.
  void tellLoadNotice();
  /// Looks for a copy that is there but cannot be read.
  void lookForUnreadableSave() { unreadable_ = folder.unreadable(); }
  /// What stops the game from continuing or beginning anew, in the player's words; empty where nothing does.
  std::string unreadableNotice() const;
  /// An older copy can be played in place of the one that cannot be read.
  bool offersOlderCopy() const { return unreadable_ && unreadable_->older; }
  /// A new game can be begun once what stops the load is moved out of the way: a link in the save's place, or
  /// something other than a folder in the save folder's.
  bool offersNewGame() const;
  /// What a new game would move out of the way, in the player's words; empty where none is offered.
  std::string newGameQuestion() const;
  /// Moves it out of the way for a new game, which is told where it went once it begins. False where it stays.
  bool setAsideForNewGame();
  /// Why no copy could be loaded, where none could; the start panel then offers a new game.
  const std::string& nothingLoaded() const { return nothingLoaded_; }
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

  /// Tells what a save came to; `savedAt` is when its record was taken, in clock ticks.
  void tellStored(bool stored, std::int64_t savedAt);
  /// Writes the text taken from the record at `savedAt`, in the background where saves are written there.
  void startWriting(std::string text, std::int64_t savedAt);
  /// Waits for the save being written in the background, where there is one, and tells what it came to.
  void finishWriting();
  void tellFailedSave(std::string notice);
  void tellSavedAgain();
  std::string laterVersionNotice() const;
  std::string olderCopyNotice(const Unreadable& blocked) const;
  /// What stands where the save or its folder should be, in words.
  std::string whatStands(const Unreadable& blocked) const;

  std::string sharedFileText() const;
  /// None where the typed names would lead out of the shared storage or name no file.
  std::optional<Path> sharedFile() const;

  std::optional<Unreadable> unreadable_;
  std::string nothingLoaded_;
  std::string loadNotice_;
  /// The notice of a recovery, once it has been shown; the first save after it is told beside it.
  std::optional<std::string> recovery_;
  bool backupFaultTold_ = false;
  /// When what has been played was last kept on the disk, in clock ticks.
  std::int64_t keptAt_ = 0;
  /// The notice of the failing save, while it fails, and when it was last shown, in clock ticks.
  std::optional<std::string> failedNotice_;
  std::int64_t failedNoticeShown_ = 0;
  /// The save for quitting while it waits for the one being written, and when its record was taken.
  std::optional<std::string> lastText_;
  std::int64_t lastAt_ = 0;
  /// The save being written in the background, and when its record was taken. Last, so that the write is waited for
  /// before the folder it writes in goes.
  std::int64_t writingAt_ = 0;
  std::future<bool> writing_;
};

}  // namespace kelvoran
