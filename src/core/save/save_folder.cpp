#include "core/save/save_folder.h"

#include <system_error>
#include <utility>

#include "core/save/nrbf.h"
#include "core/save/record_json.h"
#include "core/save/save_text.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace kelvoran {

GameDate readNrbfFile(const Files& files, const Path& file, const GameDate& base) {
  return fromJson(fromNrbf(files.read(file)), base);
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

std::optional<GameDate> SaveFolder::load(const GameDate& base) {
  if (auto loaded = loadChecked(current_, "加载主存档失败: ", "主存档校验失败，尝试读取备份存档", base)) return loaded;
  if (auto loaded = loadChecked(backup_, "加载备份存档失败: ", "备份存档校验失败", base)) {
    log("成功恢复存档自: 备份存档");
    return loaded;
  }
  if (!platform_.files.exists(backup_)) log("存档不存在，无法加载");
  if (platform_.files.exists(oldSave_)) {
    log("尝试加载旧版存档...");
    if (auto loaded = loadOldFormat(oldSave_, base)) return loaded;
  } else {
    log("未找到任何存档，无法加载");
  }

  try {
    moveUnreadableAside();
  } catch (const std::system_error& failure) {
    log(failure.what());
  }
  return std::nullopt;
}

std::optional<GameDate> SaveFolder::loadOldBackup(const GameDate& base) const {
  log("读取了备份存档");
  return loadOldFormat(oldBackup_, base);
}

bool SaveFolder::store(const GameDate& g) {
  Files& files = platform_.files;
  const Path temporary = temporaryFor(current_);
  std::string text = cat(byteOrderMark, toSaveText(g, platform_.device));
  try {
    if (unreadableInTheWay_) moveUnreadableAside();
    if (!files.exists(folder_)) {
      files.createFolder(folder_);
      log(cat("创建目录: ", folder_.string()));
    }
    files.write(temporary, text);
    backUp();
    files.move(temporary, current_);
  } catch (const std::system_error& failure) {
    log(cat("存档失败: ", failure.what()));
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

std::optional<GameDate> SaveFolder::TryLoadData(std::string_view text, const GameDate& base) const {
  try {
    const auto save = SaveText::slice(text);
    if (!save) throw BadSave("too short to hold a check");
    if (save->hash != hashOf(save->body, platform_.device)) {
      log("存档校验失败");
      return std::nullopt;
    }
    log("存档校验成功");
    return fromJson(save->body, base);
  } catch (const BadSave& failure) {
    log(cat("存档解析失败: ", failure.what()));
    return std::nullopt;
  }
}

std::optional<GameDate> SaveFolder::loadChecked(const Path& file, std::string_view failure, std::string_view unsound,
                                                const GameDate& base) const {
  if (!platform_.files.exists(file)) return std::nullopt;
  try {
    if (auto loaded = TryLoadData(platform_.files.read(file), base)) return loaded;
    log(cat(failure, unsound));
  } catch (const std::system_error& error) {
    log(cat(failure, error.what()));
  }
  return std::nullopt;
}

std::optional<GameDate> SaveFolder::loadOldFormat(const Path& file, const GameDate& base) const {
  try {
    return readNrbfFile(platform_.files, file, base);
  } catch (const std::runtime_error& failure) {
    log(cat("存档解析失败: ", failure.what()));
    return std::nullopt;
  }
}

/// A damaged file never replaces the backup, and a backup that cannot be made does not hold up the save.
void SaveFolder::backUp() {
  if (!platform_.files.exists(current_)) return;
  try {
    const std::string text = platform_.files.read(current_);
    if ((!text.empty() && text == written_) || TryLoadData(text, GameDate())) platform_.files.move(current_, backup_);
  } catch (const std::system_error& failure) {
    log(cat("备份失败: ", failure.what()));
  }
}

void SaveFolder::moveUnreadableAside() {
  unreadableInTheWay_ = true;
  Files& files = platform_.files;
  for (const Path& file : {current_, backup_, oldSave_}) {
    if (!files.exists(file)) continue;
    const auto aside = [&](int attempt) { return Path(cat(file.string(), ".damaged-", attempt)); };
    int attempt = 1;
    while (files.exists(aside(attempt))) ++attempt;
    files.move(file, aside(attempt));
  }
  unreadableInTheWay_ = false;
}

void SaveFolder::log(std::string_view line) const { platform_.device.log(line); }

}  // namespace kelvoran
