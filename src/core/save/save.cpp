/*
 * Moves the record between play and the save folder, and turns what happens there into messages
 * for the player. A save takes the text and the time from the live record first, then writes it
 * either at once or through a future; both ways end in tellStored, which updates the failure state
 * that the notices, the red names and the loss on quitting share. At most one background write is
 * outstanding, and loading or switching records collects it before touching the files. Loaded
 * records are range-checked before play goes on with them.
 */
#include "core/save/save.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/main_controller.h"
#include "core/save/migration.h"
#include "help/help.h"
#include "platform/beside.h"
#include "platform/clock.h"
#include "platform/markup.h"
#include "platform/platform.h"

namespace kelvoran {
namespace {

constexpr std::int64_t noticeInterval = 60 * LocalTime::ticksPerSecond;

}  // namespace

Save::Save(const Links& links) : Controller(links), folder(platform) {}

// Until the first save succeeds, lossOnQuitting counts from this moment.
void Save::begin() { keptAt_ = platform.clock.now().ticks; }

void Save::SaveGameNew() {
  // Tested before the version is stamped below, which would otherwise pass a later record off as
  // this version's.
  if (gameDate.GameVer > ThisGameVer) {
    tellFailedSave(laterVersionNotice());
    return;
  }
  // A wait of zero seconds only polls. The skipped save loses nothing, since the next call takes
  // the record as it is by then.
  if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  finishWriting();
  gameDate.GameVer = ThisGameVer;
  // The text is complete before any background work starts, so play can go on changing the record
  // during the write.
  startWriting(folder.textOf(gameDate), platform.clock.now().ticks);
}

void Save::startWriting(std::string text, std::int64_t savedAt) {
  if (!session.savesInBackground) {
    tellStored(folder.write(std::move(text)), savedAt);
    return;
  }
  writingAt_ = savedAt;
  writing_ = beside([this, text = std::move(text)]() mutable { return folder.write(std::move(text)); }, platform.device,
                    "存档");
}

void Save::saveForQuitting() {
  if (gameDate.GameVer > ThisGameVer) {
    tellFailedSave(laterVersionNotice());
    return;
  }
  gameDate.GameVer = ThisGameVer;
  // The text is taken now but may have to wait for an earlier write; savedForQuitting starts it,
  // and is to be called again until it returns true.
  lastText_ = folder.textOf(gameDate);
  lastAt_ = platform.clock.now().ticks;
  savedForQuitting();
}

bool Save::savedForQuitting() {
  if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  finishWriting();
  // The exchange empties lastText_, so repeated calls start the last save once. Written at once,
  // it leaves no future and the result is true in this same call; in the background, a later call
  // collects it.
  if (std::optional<std::string> last = std::exchange(lastText_, std::nullopt)) startWriting(std::move(*last), lastAt_);
  return !writing_.valid();
}

void Save::saveAndWait() {
  // With the earlier write collected, SaveGameNew cannot return early because one is still
  // running, and with the flag off it writes before it returns.
  finishWriting();
  const bool background = std::exchange(session.savesInBackground, false);
  SaveGameNew();
  session.savesInBackground = background;
}

void Save::update(float /*seconds*/) {
  if (!writing_.valid() || writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Read before finishWriting, which may change it, so that the names are redrawn only when the
  // state flips.
  const bool failing = saveFailing();
  finishWriting();
  // The resource names turn red, or back, as soon as it is known.
  if (saveFailing() != failing) useMain.DateIconAppear();
}

void Save::finishWriting() {
  // Taking the result blocks until the write is done and leaves the future invalid, so a valid
  // future means a result not yet told.
  if (writing_.valid()) tellStored(writing_.get(), writingAt_);
}

void Save::tellStored(bool stored, std::int64_t savedAt) {
  // Tested ahead of plain failure: the file is in its place and only the flush is unconfirmed. It
  // still counts as failing, and keptAt_ stays where it was.
  if (!stored && folder.unflushed()) {
    tellFailedSave(cat("存档已写好，但磁盘没有确认把它写下（", reasonOf(folder.lastFault(), false),
                       "）：在系统把它写到磁盘之前断电或崩溃，这次存档就会丢失。\n存档文件夹：",
                       literal(folder.path().string()),
                       "\n游戏每5秒重试一次；资源名称变红，表示最近一次存档没有确认写下。"));
    return;
  }
  if (!stored) {
    // Where something stands in a file's way, the player is shown which, since the folder alone does not tell.
    const FileFault fault = folder.lastFault();
    const std::optional<Path> blocking =
        fault == FileFault::inTheWay || fault == FileFault::link ? folder.inTheWay() : std::optional<Path>();
    tellFailedSave(cat("存档失败：", reasonOf(folder.lastFault(), false),
                       blocking ? "\n占用它的是：" : "\n存档文件夹：",
                       literal((blocking ? *blocking : folder.path()).string()),
                       "\n游戏每5秒重试一次。存档成功之前关闭游戏，这段时间的进度都会丢失；"
                       "资源名称变红，表示最近一次存档失败。"));
    return;
  }
  // The time the record was taken, not the time the write ended: taken at second 100 and written
  // by 103, a quit at 110 loses 10 seconds, not 7.
  keptAt_ = savedAt;
  // The flag is set only when there is a fault to tell, and keeps later saves from repeating it.
  if (const auto fault = folder.backupFault(); fault && !std::exchange(backupFaultTold_, true)) {
    useHelp.GetHelp(cat("无法备份存档：", reasonOf(*fault, false), "\n", literal(folder.backupFile().string()),
                        "\n存档照常进行，但没有备份：存档损坏时就没有较旧的一份可读。"));
  }
  if (failedNotice_ || recovery_) tellSavedAgain();
  if (const std::string notice = folder.takeNotice(); !notice.empty()) useHelp.GetHelp(notice);
}

std::string Save::laterVersionNotice() const {
  return cat("这个存档来自更新版本的游戏（存档版本", gameDate.GameVer, "，本游戏版本", ThisGameVer,
             "），这里无法保存它：在这里玩的进度都不会被保存，关闭游戏就会丢失。\n要继续这个存档，请使用新版本的游戏。"
             "资源名称变红，表示没有存档。");
}

// Within a minute of the last notice a new one is dropped, even with other words: at 59 seconds
// nothing is shown, at 60 it is. The stored notice also marks the save as failing.
void Save::tellFailedSave(std::string notice) {
  const std::int64_t now = platform.clock.now().ticks;
  // A clock that was set back shows it again rather than never.
  if (failedNotice_ && now >= failedNoticeShown_ && now - failedNoticeShown_ < noticeInterval) return;
  useHelp.GetHelp(notice);
  failedNotice_ = std::move(notice);
  failedNoticeShown_ = now;
}

/// A recovery notice that is still open keeps its words, with the news below them.
void Save::tellSavedAgain() {
  const std::string saved = cat("已重新存档：", literal(folder.currentFile().string()));
  if (!failedNotice_ && recovery_ && useHelp.showing(*recovery_)) {
    useHelp.GetHelp(cat(*recovery_, "\n\n", saved));
  } else {
    useHelp.GetHelp(saved);
  }
  // Clearing both ends the failing state and keeps the next successful save silent.
  failedNotice_.reset();
  recovery_.reset();
}

std::string Save::lossOnQuitting() const {
  if (!failedNotice_) return {};
  // A clock set back would give a negative span; it counts as zero.
  const std::int64_t seconds =
      std::max<std::int64_t>(platform.clock.now().ticks - keptAt_, 0) / LocalTime::ticksPerSecond;
  // Comes first because a refused record never reaches the folder, whose last fault would then say
  // nothing about it.
  if (gameDate.GameVer > ThisGameVer) {
    return cat("这个存档来自更新版本的游戏，在这里玩的进度不会被保存。\n现在退出，会丢失这次玩的约", lossOf(seconds),
               "的进度。");
  }
  if (folder.unflushed()) {
    return cat("最近一次存档已写好，但磁盘没有确认把它写下（", reasonOf(folder.lastFault(), false),
               "）。\n现在退出，存档还在；只有在系统把它写到磁盘之前断电或崩溃，才会丢失上次确认存档以来约",
               lossOf(seconds), "的进度。");
  }
  return cat("最近一次存档失败：", reasonOf(folder.lastFault(), false), "。\n现在退出，会丢失上次成功存档以来约",
             lossOf(seconds), "的进度。");
}

bool Save::LoadGameNew() {
  finishWriting();
  // Asked before loading, which may rename damaged copies and so leave nothing to find. Without
  // any save the result is true, and the game starts from the record as it stands.
  const bool existed = SaveExists();
  Loading loading = folder.load(gameDate);
  unreadable_ = std::move(loading.unreadable);
  if (unreadable_) return false;
  if (!loading.record) {
    if (!existed) return true;
    nothingLoaded_ = loading.notice.empty() ? "没有能读取的存档，可以开始新游戏。" : std::move(loading.notice);
    return false;
  }
  adopt(*loading.record);
  loadNotice_ = std::move(loading.notice);
  return true;
}

bool Save::loadOlderCopy() {
  finishWriting();
  Loading loading = folder.loadOlder(gameDate);
  // Replaced on failure as well, so the start panel speaks of what blocks the load now.
  unreadable_ = std::move(loading.unreadable);
  if (!loading.record) return false;
  adopt(*loading.record);
  loadNotice_ = std::move(loading.notice);
  return true;
}

void Save::tellLoadNotice() {
  if (gameDate.GameVer > ThisGameVer) {
    // Both texts go into one message, and passing it on as a failed save marks the game as not
    // being saved.
    tellFailedSave(cat(loadNotice_, when(!loadNotice_.empty(), "\n\n"), laterVersionNotice()));
    loadNotice_.clear();
    return;
  }
  if (loadNotice_.empty()) return;
  useHelp.GetHelp(loadNotice_);
  // Kept after showing, so that tellSavedAgain can add the next save's news to it.
  recovery_ = std::exchange(loadNotice_, {});
}

std::string Save::unreadableNotice() const {
  if (!unreadable_) return {};
  // The folder comes before the link case, since it can be a link itself and needs other advice.
  if (unreadable_->file == folder.path()) {
    return cat("存档文件夹的位置上是", whatStands(*unreadable_), "，游戏无法在那里读取或存档：\n",
               literal(folder.path().string()), "\n",
               unreadable_->entry == Entry::link ? "接上它指向的磁盘，或移走它" : "移走它",
               "之后点「重试」就能继续。也可以开始新游戏，开始之前会问你。");
  }
  if (unreadable_->entry == Entry::link) {
    return cat(
        "存档的位置上是", whatStands(*unreadable_), "，游戏不会跟随存档文件的链接，没有读取它：\n",
        literal(unreadable_->file.string()),
        "\n把存档本身放回这里（或链接整个 Save 文件夹）之后点「重试」就能继续。也可以开始新游戏，开始之前会问你。",
        olderCopyNotice(*unreadable_));
  }
  // A file too large is no save of ours that a repair would bring back: the way on is to move it out.
  std::string notice =
      unreadable_->fault == FileFault::tooLarge
          ? cat("存档文件超过4 MB，不是本游戏写的存档，没有读取，也没有改动：\n", literal(unreadable_->file.string()),
                "\n把它移出存档文件夹之后点「重试」。在此之前不能开始新游戏，以免覆盖它。")
          : cat("无法读取存档（", reasonOf(unreadable_->fault, true), "）：\n", literal(unreadable_->file.string()),
                "\n修复之后点「重试」就能继续。在此之前不能开始新游戏，以免覆盖它。");
  return notice + olderCopyNotice(*unreadable_);
}

std::string Save::olderCopyNotice(const Unreadable& blocked) const {
  if (!blocked.older) return {};
  // With the clock behind the copy's own time, the age is left out. An age of 5400 seconds reads
  // as 1 hour 30 minutes.
  const std::int64_t age = platform.clock.now().seconds() - blocked.olderSavedAt;
  return cat("\n\n也可以读取较旧的存档", when(age > 0, "（约", spanOf(age), "前存的）"), "：\n",
             literal(blocked.older->string()), "\n无法读取的存档里在那之后的进度会丢失，它会改名保留。");
}

std::string Save::whatStands(const Unreadable& blocked) const {
  const bool leads = platform.files.exists(blocked.file);
  switch (blocked.entry) {
    case Entry::file: return "一个文件";
    case Entry::folder: return "一个文件夹";
    case Entry::link: return leads ? "一个符号链接" : "一个符号链接，它指向的地方不存在（也许在没有接上的磁盘上）";
    case Entry::none:
    case Entry::other: break;
  }
  return "一个管道、设备或特殊文件";
}

bool Save::offersNewGame() const {
  // A link with an older copy beyond it is left for that copy to be played, whose backup a new game would replace.
  return unreadable_ &&
         (unreadable_->file == folder.path() || (unreadable_->entry == Entry::link && !offersOlderCopy()));
}

std::string Save::newGameQuestion() const {
  if (!unreadable_ || !offersNewGame()) return {};
  const Path& file = unreadable_->file;
  return cat("开始新游戏之前，", whatStands(*unreadable_), "：\n", literal(file.string()), "\n会改名保留为：\n",
             literal(asideName(platform.files, file, "unreadable").string()), "\n",
             when(unreadable_->entry == Entry::link, "它指向的存档不会被改动，"), "新游戏存在原来的位置。");
}

bool Save::setAsideForNewGame() {
  if (!unreadable_ || !offersNewGame()) return false;
  const std::optional<Path> kept = folder.setAsideUnreadable(*unreadable_);
  // On failure unreadable_ stays set, so the start panel keeps its explanation and its offer.
  if (!kept) return false;
  loadNotice_ = cat(literal(unreadable_->file.string()), "\n已改名保留为：\n", literal(kept->string()));
  unreadable_.reset();
  return true;
}

bool Save::loadOldBackup() {
  const auto loaded = folder.loadOldBackup(gameDate);
  if (loaded) adopt(*loaded);
  return loaded.has_value();
}

void Save::deleteGame() {
  // The older copies go only after the new record is stored; a refused or failed switch leaves
  // them all.
  if (switchTo(GameDate())) folder.removeOlderCopies();
}

bool Save::stamp(GameDate& g) {
  if (g.GameVer > ThisGameVer) {
    useHelp.GetHelp("存档版本号大于当前版本，无法存档");
    return false;
  }
  g.GameVer = ThisGameVer;
  return true;
}

void Save::adopt(const GameDate& loaded) {
  gameDate = loaded;
  repairRanges(gameDate);
}

void Save::import(GameDate imported) {
  repairRanges(imported);
  // Needs the version the record came with, so it runs before switchTo stamps the current one.
  EXPReturn(imported);
  switchTo(std::move(imported));
}

bool Save::switchTo(GameDate next) {
  if (!stamp(next)) return false;
  // An older background write must not land on top of the record stored next.
  finishWriting();
  if (!folder.store(next)) {
    useHelp.GetHelp("存档失败，当前游戏没有改变");
    return false;
  }
  // The running game is replaced only after the store has succeeded, and ReLoad follows so that it
  // meets the new record.
  gameDate = std::move(next);
  session.ReLoad();
  return true;
}

}  // namespace kelvoran
