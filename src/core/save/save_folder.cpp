#include "core/save/save_folder.h"

#include <system_error>
#include <utility>

#include "core/save/nrbf.h"
#include "core/save/record_json.h"
#include "core/save/save_text.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/markup.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace kelvoran {
std::string spanOf(std::int64_t seconds) {
  constexpr std::int64_t minute = 60;
  constexpr std::int64_t hour = 60 * minute;
  constexpr std::int64_t day = 24 * hour;
  if (seconds < minute) return cat(seconds, "秒");
  if (seconds < hour) return cat(seconds / minute, "分钟");
  if (seconds < day)
    return cat(seconds / hour, "小时", when(seconds % hour >= minute, seconds % hour / minute, "分钟"));
  // A copy kept from weeks ago reads in days, not in hundreds of hours.
  return cat(seconds / day, "天", when(seconds % day >= hour, seconds % day / hour, "小时"));
}

std::string lossOf(std::int64_t seconds) {
  constexpr std::int64_t minute = 60;
  constexpr std::int64_t hour = 60 * minute;
  constexpr std::int64_t day = 24 * hour;
  const auto upTo = [seconds](std::int64_t step) { return (seconds + step - 1) / step * step; };
  if (seconds < minute) return spanOf(seconds);
  if (upTo(minute / 2) < hour) {
    const std::int64_t halves = upTo(minute / 2) / (minute / 2);
    return cat(halves / 2, halves % 2 == 1 ? "分半" : "分钟");
  }
  return spanOf(upTo(upTo(minute) < day ? minute : hour));
}

GameDate readNrbfFile(const Files& files, const Path& file, const GameDate& base) {
  return fromJson(fromNrbf(files.read(file)), base);
}

static_assert(largestFile == 4 * 1024 * 1024, "the player is told of 4 MB");

std::string_view reasonOf(FileFault fault, bool reading) {
  switch (fault) {
    case FileFault::missing: return "找不到文件或文件夹";
    case FileFault::denied: return reading ? "没有读取权限" : "没有写入权限";
    case FileFault::readOnly: return "磁盘是只读的";
    case FileFault::full: return "磁盘已满";
    case FileFault::broken: return "磁盘读写出错";
    case FileFault::inTheWay: return "路径被同名的文件或文件夹占用";
    case FileFault::tooLarge: return "文件超过4 MB，不是本游戏写的存档";
    case FileFault::link: return "它是一个符号链接，游戏不会跟随它";
    case FileFault::sizeLimit: return "文件超过了系统允许游戏写入的大小（ulimit -f）";
    case FileFault::lockedByAnother:
      return "存档文件夹在游戏运行时被删除了，现在另一个游戏在同一个位置打开了新的存档文件夹；两个游戏同时存档会互相覆盖，"
             "所以在它关闭之前这里不写入";
    case FileFault::tooManyOpen: return "游戏打开的文件数到了系统的上限（errno 24，ulimit -n），这个文件本身没有问题";
    case FileFault::other: break;
  }
  return reading ? "无法读取" : "无法写入";
}

std::string writingFailed(const Files& files, const Path& file, const std::system_error& failure) {
  const std::optional<Path> blocking = inTheWayOf(files, file);
  return cat("保存失败：", reasonOf(faultOf(failure), false), blocking ? "\n占用它的是：" : "\n",
             literal(blocking.value_or(file).string()));
}

SaveFolder::SaveFolder(const Platform& platform)
    : platform_(platform),
      folder_(platform.files.dataFolder() / "Save"),
      current_(folder_ / "SaveDataV2.sav"),
      temporary_(temporaryFor(current_)),
      backup_(folder_ / "SaveDataV2.bak"),
      oldSave_(folder_ / "SaveDate.sav"),
      oldBackup_(folder_ / "SaveDate2.sav") {}

bool SaveFolder::holdsSave() const {
  const Files& files = platform_.files;
  return files.entryAt(current_) != Entry::none || files.entryAt(temporary_) == Entry::file ||
         files.entryAt(backup_) != Entry::none || files.entryAt(oldSave_) != Entry::none;
}

bool SaveFolder::holdsOldBackup() const { return platform_.files.entryAt(oldBackup_) != Entry::none; }

Loading SaveFolder::load(const GameDate& base) {
  fromTemporary_ = false;
  std::vector<Aside> damaged;

  Copy current = examine(current_, base, true, false);
  switch (current.verdict) {
    case Verdict::unreadable:
      log(cat("加载主存档失败: ", current.failure));
      return {.unreadable = blocking(current_, current.fault)};
    case Verdict::damaged:
      log("加载主存档失败: 主存档校验失败，尝试读取备份存档");
      damaged.push_back({current_, "damaged"});
      break;
    case Verdict::sound:
    case Verdict::missing: break;
  }

  // A save that was cut off once its new file was written leaves that file beside the older ones.
  Copy temporary = examine(temporary_, base, true, true);
  const auto newerThan = [&temporary](const Copy& other) {
    return other.verdict != Verdict::sound || temporary.record->NowTime > other.record->NowTime;
  };
  const bool newer = temporary.verdict == Verdict::sound && newerThan(current) &&
                     (current.verdict == Verdict::sound || newerThan(examine(backup_, base, true, true)));
  if (current.verdict == Verdict::sound || newer) {
    Copy& taken = newer ? temporary : current;
    if (newer) log(cat("读取了上次存档时写好的新文件: ", temporary_.string()));
    fromTemporary_ = newer;
    Loading loading{.record = std::move(taken.record)};
    written_ = std::move(taken.text);
    const bool currentDamaged = !damaged.empty();
    const Copy backup = examine(backup_, GameDate(), true, true);
    const bool backupDamaged = backup.verdict == Verdict::damaged;
    if (backupDamaged) {
      log("备份存档校验失败");
      damaged.push_back({backup_, "damaged"});
    }
    // A backup that cannot be read is no more written over than one that fails its check.
    const bool backupUnreadable = backup.verdict == Verdict::unreadable;
    if (backupUnreadable) {
      log(cat("无法读取备份存档: ", backup.failure));
      damaged.push_back({backup_, "unreadable"});
    }
    if (currentDamaged && loading.record) {
      const auto lost = secondsLost(current.text, *loading.record);
      loading.notice = cat("存档已损坏，已读取上次存档时写好的新文件，",
                           lost ? cat("损失了约", lossOf(*lost), "的进度") : "无法得知损失了多少进度", "。\n",
                           setAside(std::move(damaged)));
    } else if (backupDamaged) {
      loading.notice = cat("备份存档已损坏。", setAside(std::move(damaged)), "\n当前存档完好，没有损失进度。");
    } else if (backupUnreadable) {
      loading.notice = cat("无法读取备份存档（", reasonOf(backup.fault, true), "），没有覆盖它。",
                           setAside(std::move(damaged)), "\n当前存档完好，没有损失进度。");
    }
    return loading;
  }

  Copy backup = examine(backup_, base, true, false);
  switch (backup.verdict) {
    case Verdict::unreadable:
      log(cat("加载备份存档失败: ", backup.failure));
      return {.unreadable = blocking(backup_, backup.fault)};
    case Verdict::damaged:
      log("加载备份存档失败: 备份存档校验失败");
      damaged.push_back({backup_, "damaged"});
      break;
    case Verdict::sound: {
      log("成功恢复存档自: 备份存档");
      Loading loading{.record = std::move(backup.record)};
      if (!damaged.empty()) {
        const auto lost = secondsLost(current.text, *loading.record);
        loading.notice = cat("存档已损坏，已读取备份存档，",
                             lost ? cat("损失了约", lossOf(*lost), "的进度") : "无法得知损失了多少进度", "。\n",
                             setAside(std::move(damaged)));
      }
      written_ = std::move(backup.text);
      return loading;
    }
    case Verdict::missing: log("存档不存在，无法加载"); break;
  }

  if (platform_.files.exists(oldSave_)) {
    log("尝试加载旧版存档...");
    Copy old = examine(oldSave_, base, false, false);
    if (old.verdict == Verdict::unreadable) {
      log(cat("加载旧版存档失败: ", old.failure));
      return {.unreadable = blocking(oldSave_, old.fault)};
    }
    if (old.verdict == Verdict::sound) {
      Loading loading{.record = std::move(old.record)};
      if (!damaged.empty()) {
        loading.notice = cat("存档已损坏，已读取旧版存档，无法得知损失了多少进度。\n", setAside(std::move(damaged)));
      }
      return loading;
    }
    damaged.push_back({oldSave_, "damaged"});
  } else {
    log("未找到任何存档，无法加载");
  }

  if (damaged.empty()) {
    // All that a first save cut off while it wrote leaves; the next save takes it away.
    if (temporary.verdict == Verdict::damaged) {
      return {.notice =
                  cat("第一次存档没有写完，没有能读取的存档：\n", literal(temporary_.string()), "\n可以开始新游戏。")};
    }
    return {};
  }
  return {.notice = cat("存档已损坏，也没有能读取的备份。\n", setAside(std::move(damaged)),
                        "\n可以开始新游戏，损坏的存档不会被覆盖。")};
}

std::optional<Unreadable> SaveFolder::unreadable() const {
  // Nothing can be read or saved where the folder should be; a link to a folder is followed.
  const Files& files = platform_.files;
  if (const Entry entry = files.entryAt(folder_);
      entry == Entry::file || entry == Entry::other || (entry == Entry::link && !leadsToFolder(files, folder_))) {
    return Unreadable{
        .file = folder_, .fault = entry == Entry::link ? FileFault::missing : FileFault::inTheWay, .entry = entry};
  }
  for (const auto& [file, checked] :
       {std::pair{current_, true}, {temporary_, true}, {backup_, true}, {oldSave_, false}}) {
    const Copy copy = examine(file, GameDate(), checked, true);
    if (copy.verdict == Verdict::sound) break;
    // What a cut-off save leaves behind is no copy of the realm unless it reads.
    if (copy.verdict == Verdict::unreadable && file != temporary_) return blocking(file, copy.fault);
  }
  return std::nullopt;
}

Unreadable SaveFolder::blocking(const Path& file, FileFault fault) const {
  Unreadable blocked{.file = file, .fault = fault, .entry = platform_.files.entryAt(file)};
  const std::pair<Path, bool> chain[] = {{current_, true}, {temporary_, true}, {backup_, true}, {oldSave_, false}};
  bool beyond = false;
  for (const auto& [older, checked] : chain) {
    if (beyond) {
      const Copy copy = examine(older, GameDate(), checked, true);
      if (copy.verdict == Verdict::sound && copy.record) {
        blocked.older = older;
        blocked.olderSavedAt = copy.record->NowTime;
        break;
      }
    }
    beyond = beyond || older == file;
  }
  return blocked;
}

Loading SaveFolder::loadOlder(const GameDate& base) {
  const std::optional<Unreadable> blocked = unreadable();
  if (!blocked || !blocked->older) return {.unreadable = blocked};
  const Path& older = *blocked->older;
  Copy copy = examine(older, base, older != oldSave_, false);
  if (copy.verdict != Verdict::sound) return {.unreadable = blocked};
  std::vector<Aside> aside;
  for (const Path& file : {current_, backup_}) {
    if (file == older) break;
    const Verdict verdict = file == blocked->file ? Verdict::unreadable : examine(file, GameDate(), true, true).verdict;
    if (verdict == Verdict::unreadable) aside.push_back({file, "unreadable"});
    if (verdict == Verdict::damaged) aside.push_back({file, "damaged"});
  }
  log(cat("读取了较旧的存档: ", older.string()));
  fromTemporary_ = older == temporary_;
  written_ = std::move(copy.text);
  return {.record = std::move(copy.record),
          .notice = cat("已读取较旧的存档：", literal(older.string()), "\n无法读取的存档没有被覆盖。",
                        setAside(std::move(aside)))};
}

std::optional<GameDate> SaveFolder::loadOldBackup(const GameDate& base) const {
  log("读取了备份存档");
  try {
    return loadOldFormat(oldBackup_, base);
  } catch (const std::system_error& failure) {
    log(failure.what());
    return std::nullopt;
  }
}

std::string SaveFolder::textOf(const GameDate& g) const { return cat(byteOrderMark, toSaveText(g, platform_.device)); }

bool SaveFolder::write(std::string text) {
  Files& files = platform_.files;
  backupFault_.reset();
  bool beside = false;
  unflushed_ = false;
  try {
    moveDamagedAside();
    // Asked even where the folder is there, as one made before may not have been flushed into the folder above.
    const bool made = !files.exists(folder_);
    files.createFolder(folder_);
    if (made) log(cat("创建目录: ", folder_.string()));
    // The new file that the record was loaded from takes its place before another is written.
    if (fromTemporary_) replaceCurrent();
    writeBeside(files, current_, text);
    beside = true;
    replaceCurrent();
  } catch (const std::system_error& failure) {
    warn(cat("存档失败: ", failure.what()));
    lastFault_ = faultOf(failure);
    // Only the move takes the new file away from beside the current one.
    unflushed_ = beside && files.entryAt(temporary_) == Entry::none;
    return false;
  }
  unflushed_ = false;
  written_ = std::move(text);
  // Whatever found the folder deleted and made it anew, this save or a write before it, the player hears of it once
  // the progress is in it. The file layer refuses every write in a folder that another copy has taken since.
  if (files.dataFolderMadeAgain()) {
    warn(cat("存档文件夹在游戏运行时被删除了，已重新创建并加锁: ", folder_.string()));
    notice_ =
        cat("存档文件夹在游戏运行时被删除了。游戏重新创建了它，把现在的进度存在了里面：\n", literal(folder_.string()));
  }
  return true;
}

std::optional<Path> SaveFolder::inTheWay() const { return inTheWayOf(platform_.files, current_); }

std::optional<Path> SaveFolder::setAsideUnreadable(const Unreadable& blocked) {
  try {
    Path kept = keepAside(platform_.files, blocked.file, "unreadable");
    warn(cat("无法读取的存档已改名为: ", kept.string()));
    return kept;
  } catch (const std::system_error& failure) {
    log(failure.what());
    return std::nullopt;
  }
}

std::string SaveFolder::takeNotice() { return std::exchange(notice_, {}); }

void SaveFolder::replaceCurrent() {
  backUp();
  putInPlace(platform_.files, current_);
  fromTemporary_ = false;
}

void SaveFolder::removeOlderCopies() {
  for (const Path& file : {backup_, oldSave_, oldBackup_}) {
    try {
      platform_.files.remove(file);
    } catch (const std::system_error& failure) {
      log(failure.what());
    }
  }
}

SaveFolder::Copy SaveFolder::examine(const Path& file, const GameDate& base, bool checked, bool quiet) const {
  Copy copy;
  // A link is a copy that cannot be read, whether or not it leads anywhere.
  if (platform_.files.entryAt(file) == Entry::none) return copy;
  try {
    copy.text = platform_.files.read(file);
  } catch (const std::system_error& failure) {
    copy.verdict = Verdict::unreadable;
    copy.fault = faultOf(failure);
    copy.failure = failure.what();
    return copy;
  }
  copy.record = checked ? TryLoadData(copy.text, base, quiet) : loadOldFormat(file, base, quiet);
  copy.verdict = copy.record ? Verdict::sound : Verdict::damaged;
  return copy;
}

std::optional<GameDate> SaveFolder::TryLoadData(std::string_view text, const GameDate& base, bool quiet) const {
  try {
    const auto save = SaveText::slice(text);
    if (!save) throw BadSave("too short to hold a check");
    if (save->hash != hashOf(save->body, platform_.device)) {
      if (!quiet) log("存档校验失败");
      return std::nullopt;
    }
    if (!quiet) log("存档校验成功");
    return fromJson(save->body, base);
  } catch (const BadSave& failure) {
    if (!quiet) log(cat("存档解析失败: ", failure.what()));
    return std::nullopt;
  }
}

std::optional<GameDate> SaveFolder::loadOldFormat(const Path& file, const GameDate& base, bool quiet) const {
  try {
    return readNrbfFile(platform_.files, file, base);
  } catch (const BadSave& failure) {
    if (!quiet) log(cat("存档解析失败: ", failure.what()));
    return std::nullopt;
  }
}

/// Read from the clocks of the two records: the damaged one may have lost its figures too, so only a span that fits
/// between the loaded copy and now is believed.
std::optional<std::int64_t> SaveFolder::secondsLost(std::string_view damaged, const GameDate& loaded) const {
  const auto save = SaveText::slice(damaged);
  if (!save) return std::nullopt;
  try {
    const std::int64_t savedAt = fromJson(save->body, GameDate()).NowTime;
    if (loaded.NowTime <= 0 || savedAt < loaded.NowTime || savedAt > platform_.clock.now().seconds()) {
      return std::nullopt;
    }
    return savedAt - loaded.NowTime;
  } catch (const BadSave&) {
    return std::nullopt;
  }
}

/// A damaged current file is moved aside rather than written over, and a backup that cannot be made does not hold up
/// the save. The current file stays in place throughout: the backup is a second name for it.
void SaveFolder::backUp() {
  Files& files = platform_.files;
  if (files.entryAt(current_) == Entry::none) return;
  std::string text;
  try {
    text = files.read(current_);
  } catch (const std::system_error& failure) {
    warn(cat("备份失败: ", failure.what()));
    return;
  }
  if ((text.empty() || text != written_) && !TryLoadData(text, GameDate(), true)) {
    log("主存档校验失败");
    damaged_.push_back({current_, "damaged"});
    moveDamagedAside();
    return;
  }
  // The old backup stays until the new one can take its place in one step: a second name that cannot be made leaves it.
  const Path beside = temporaryFor(backup_);
  try {
    switch (files.entryAt(backup_)) {
      case Entry::none: break;
      case Entry::file:
      case Entry::link: keepUnreadableBackup(); break;
      case Entry::folder:
      case Entry::other: throw std::system_error(EEXIST, std::generic_category(), backup_.string());
    }
    clearTemporary(files, beside);
    files.link(current_, beside);
    files.move(beside, backup_);
  } catch (const std::system_error& failure) {
    warn(cat("备份失败: ", failure.what()));
    backupFault_ = faultOf(failure);
    if (files.entryAt(beside) == Entry::file) {
      try {
        files.remove(beside);
      } catch (const std::system_error& left) {
        log(left.what());
      }
    }
  }
}

/// A backup is read before it is replaced: one that cannot be read, a link included, is no copy of ours to throw away.
void SaveFolder::keepUnreadableBackup() {
  try {
    platform_.files.read(backup_);
    return;
  } catch (const std::system_error& failure) {
    if (faultOf(failure) == FileFault::missing) return;
    const Path kept = keepAside(platform_.files, backup_, "unreadable");
    warn(cat("无法读取的备份存档已改名为: ", kept.string()));
    notice_ = cat("无法读取备份存档（", reasonOf(faultOf(failure), true), "），没有覆盖它。它改名保留在：\n",
                  literal(kept.string()));
  }
}

std::string SaveFolder::setAside(std::vector<Aside> copies) {
  damaged_ = std::move(copies);
  keptAs_.clear();
  try {
    moveDamagedAside();
  } catch (const std::system_error& failure) {
    log(failure.what());
  }
  std::string kept = "它们改名保留在：";
  if (keptAs_.size() + damaged_.size() == 1) kept = "它改名保留在：";
  for (const Path& file : keptAs_) kept += cat("\n", literal(file.string()));
  // What could not be moved now is moved before the next save, which fails rather than write over it.
  for (const Aside& copy : damaged_) kept += cat("\n", literal(copy.file.string()), "（还没能改名）");
  return kept;
}

void SaveFolder::moveDamagedAside() {
  Files& files = platform_.files;
  while (!damaged_.empty()) {
    const Aside& copy = damaged_.back();
    if (files.entryAt(copy.file) != Entry::none) {
      const Path kept = keepAside(files, copy.file, copy.kind);
      warn(cat("损坏的存档已改名为: ", kept.string()));
      keptAs_.push_back(kept);
    }
    damaged_.pop_back();
  }
}

void SaveFolder::log(std::string_view line) const { platform_.device.log(line); }

void SaveFolder::warn(std::string_view line) const { platform_.device.warn(line); }

}  // namespace kelvoran
