#include "core/save/save_folder.h"

#include <system_error>
#include <utility>

#include "core/save/nrbf.h"
#include "core/save/record_json.h"
#include "core/save/save_text.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

constexpr std::string_view keptAside = "损坏的存档会改名保留在存档文件夹里：";

std::string duration(std::int64_t seconds) {
  constexpr std::int64_t minute = 60;
  constexpr std::int64_t hour = 60 * minute;
  if (seconds < minute) return cat(seconds, "秒");
  if (seconds < hour) return cat(seconds / minute, "分钟");
  return cat(seconds / hour, "小时", when(seconds % hour >= minute, seconds % hour / minute, "分钟"));
}

}  // namespace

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
    case FileFault::other: break;
  }
  return reading ? "无法读取" : "无法写入";
}

SaveFolder::SaveFolder(const Platform& platform)
    : platform_(platform),
      folder_(platform.files.dataFolder() / "Save"),
      current_(folder_ / "SaveDataV2.sav"),
      backup_(folder_ / "SaveDataV2.bak"),
      oldSave_(folder_ / "SaveDate.sav"),
      oldBackup_(folder_ / "SaveDate2.sav") {}

bool SaveFolder::holdsSave() const {
  const Files& files = platform_.files;
  return files.exists(current_) || files.exists(backup_) || files.exists(oldSave_);
}

bool SaveFolder::holdsOldBackup() const { return platform_.files.exists(oldBackup_); }

Loading SaveFolder::load(const GameDate& base) {
  const auto unreadableAt = [](const Path& file, const Copy& copy) {
    return Loading{.unreadable = Unreadable{.file = file, .fault = copy.fault}};
  };
  std::vector<Path> damaged;

  Copy current = examine(current_, base, true, false);
  switch (current.verdict) {
    case Verdict::unreadable: log(cat("加载主存档失败: ", current.failure)); return unreadableAt(current_, current);
    case Verdict::damaged:
      log("加载主存档失败: 主存档校验失败，尝试读取备份存档");
      damaged.push_back(current_);
      break;
    case Verdict::sound: {
      written_ = std::move(current.text);
      Loading loading{.record = std::move(current.record)};
      if (examine(backup_, GameDate(), true, true).verdict == Verdict::damaged) {
        log("备份存档校验失败");
        damaged_ = {backup_};
        loading.notice =
            cat("备份存档已损坏，它会改名保留在存档文件夹里：", folder_.string(), "\n当前存档完好，没有损失进度。");
      }
      return loading;
    }
    case Verdict::missing: break;
  }

  Copy backup = examine(backup_, base, true, false);
  switch (backup.verdict) {
    case Verdict::unreadable: log(cat("加载备份存档失败: ", backup.failure)); return unreadableAt(backup_, backup);
    case Verdict::damaged:
      log("加载备份存档失败: 备份存档校验失败");
      damaged.push_back(backup_);
      break;
    case Verdict::sound: {
      log("成功恢复存档自: 备份存档");
      Loading loading;
      if (!damaged.empty() && backup.record) {
        const auto lost = secondsLost(current.text, *backup.record);
        loading.notice = cat("存档已损坏，已读取备份存档，",
                             lost ? cat("损失了约", duration(*lost), "的进度") : "无法得知损失了多少进度", "。\n",
                             keptAside, folder_.string());
      }
      loading.record = std::move(backup.record);
      written_ = std::move(backup.text);
      damaged_ = std::move(damaged);
      return loading;
    }
    case Verdict::missing: log("存档不存在，无法加载"); break;
  }

  if (platform_.files.exists(oldSave_)) {
    log("尝试加载旧版存档...");
    Copy old = examine(oldSave_, base, false, false);
    if (old.verdict == Verdict::unreadable) {
      log(cat("加载旧版存档失败: ", old.failure));
      return unreadableAt(oldSave_, old);
    }
    if (old.verdict == Verdict::sound) {
      Loading loading{.record = std::move(old.record)};
      if (!damaged.empty()) {
        loading.notice = cat("存档已损坏，已读取旧版存档，无法得知损失了多少进度。\n", keptAside, folder_.string());
      }
      damaged_ = std::move(damaged);
      return loading;
    }
    damaged.push_back(oldSave_);
  } else {
    log("未找到任何存档，无法加载");
  }

  const bool anyDamaged = !damaged.empty();
  damaged_ = std::move(damaged);
  try {
    moveDamagedAside();
  } catch (const std::system_error& failure) {
    log(failure.what());
  }
  if (!anyDamaged) return {};
  return {.notice =
              cat("存档校验失败：存档已损坏，也没有能读取的备份，只能开始新游戏。\n", keptAside, folder_.string())};
}

std::optional<Unreadable> SaveFolder::unreadable() const {
  for (const auto& [file, checked] : {std::pair{current_, true}, {backup_, true}, {oldSave_, false}}) {
    const Copy copy = examine(file, GameDate(), checked, true);
    if (copy.verdict == Verdict::unreadable) return Unreadable{.file = file, .fault = copy.fault};
    if (copy.verdict == Verdict::sound) break;
  }
  return std::nullopt;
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

bool SaveFolder::store(const GameDate& g) {
  Files& files = platform_.files;
  const Path temporary = temporaryFor(current_);
  std::string text = cat(byteOrderMark, toSaveText(g, platform_.device));
  try {
    moveDamagedAside();
    if (!files.exists(folder_)) {
      files.createFolder(folder_);
      log(cat("创建目录: ", folder_.string()));
    }
    files.write(temporary, text);
    backUp();
    files.move(temporary, current_);
    files.flushFolder(folder_);
  } catch (const std::system_error& failure) {
    log(cat("存档失败: ", failure.what()));
    lastFault_ = faultOf(failure);
    return false;
  }
  written_ = std::move(text);
  return true;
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
  if (!platform_.files.exists(file)) return copy;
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
/// the save.
void SaveFolder::backUp() {
  Files& files = platform_.files;
  if (!files.exists(current_)) return;
  std::string text;
  try {
    text = files.read(current_);
  } catch (const std::system_error& failure) {
    log(cat("备份失败: ", failure.what()));
    return;
  }
  if ((text.empty() || text != written_) && !TryLoadData(text, GameDate(), true)) {
    log("主存档校验失败");
    damaged_.push_back(current_);
    moveDamagedAside();
    return;
  }
  try {
    files.move(current_, backup_);
  } catch (const std::system_error& failure) {
    log(cat("备份失败: ", failure.what()));
  }
}

void SaveFolder::moveDamagedAside() {
  Files& files = platform_.files;
  while (!damaged_.empty()) {
    const Path& file = damaged_.back();
    if (files.exists(file)) {
      const auto aside = [&](int attempt) { return Path(cat(file.string(), ".damaged-", attempt)); };
      int attempt = 1;
      while (files.exists(aside(attempt))) ++attempt;
      files.move(file, aside(attempt));
      files.flushFolder(folder_);
      log(cat("损坏的存档已改名为: ", aside(attempt).string()));
    }
    damaged_.pop_back();
  }
}

void SaveFolder::log(std::string_view line) const { platform_.device.log(line); }

}  // namespace kelvoran
