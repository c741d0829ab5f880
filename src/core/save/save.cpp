#include "core/save/save.h"

#include <utility>

#include "core/save/migration.h"
#include "help/help.h"

namespace kelvoran {

Save::Save(const Links& links) : Controller(links), folder(platform) {}

void Save::SaveGameNew() {
  if (stamp(gameDate)) folder.store(gameDate);
}

void Save::LoadGameNew() {
  const bool existed = SaveExists();
  if (const auto loaded = folder.load(gameDate)) {
    adopt(*loaded);
  } else if (existed) {
    useHelp.GetHelp("存档校验失败");
  }
}

bool Save::loadOldBackup() {
  const auto loaded = folder.loadOldBackup(gameDate);
  if (loaded) adopt(*loaded);
  return loaded.has_value();
}

void Save::deleteGame() {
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
  EXPReturn(imported);
  switchTo(std::move(imported));
}

bool Save::switchTo(GameDate next) {
  if (!stamp(next)) return false;
  if (!folder.store(next)) {
    useHelp.GetHelp("存档失败，当前游戏没有改变");
    return false;
  }
  gameDate = std::move(next);
  session.ReLoad();
  return true;
}

}  // namespace kelvoran
