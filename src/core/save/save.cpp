#include "core/save/save.h"

#include <utility>

#include "core/save/migration.h"
#include "help/help.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kelvoran {
namespace {

constexpr std::int64_t noticeInterval = 60 * LocalTime::ticksPerSecond;

}  // namespace

Save::Save(const Links& links) : Controller(links), folder(platform) {}

void Save::SaveGameNew() {
  if (!stamp(gameDate)) return;
  if (!folder.store(gameDate)) {
    tellFailedSave();
  } else if (failedNotice_) {
    useHelp.withdraw(*failedNotice_);
    failedNotice_.reset();
  }
}

void Save::tellFailedSave() {
  const std::int64_t now = platform.clock.now().ticks;
  std::string notice = cat("存档失败：", reasonOf(folder.lastFault(), false), "\n存档文件夹：", folder.path().string(),
                           "\n游戏每5秒重试一次。存档成功之前关闭游戏，这段时间的进度都会丢失；"
                           "资源名称变红，表示最近一次存档失败。");
  // A clock that was set back shows it again rather than never.
  if (failedNotice_ && now >= failedNoticeShown_ && now - failedNoticeShown_ < noticeInterval) return;
  useHelp.GetHelp(notice);
  failedNotice_ = std::move(notice);
  failedNoticeShown_ = now;
}

bool Save::LoadGameNew() {
  const bool existed = SaveExists();
  Loading loading = folder.load(gameDate);
  if (loading.unreadable) {
    unreadable_ = std::move(loading.unreadable);
    return false;
  }
  if (loading.record) {
    adopt(*loading.record);
    loadNotice_ = std::move(loading.notice);
  } else if (existed) {
    loadNotice_ = loading.notice.empty() ? "存档校验失败" : std::move(loading.notice);
  }
  return true;
}

void Save::tellLoadNotice() {
  if (!loadNotice_.empty()) useHelp.GetHelp(std::exchange(loadNotice_, {}));
}

std::string Save::unreadableNotice() const {
  if (!unreadable_) return {};
  return cat("无法读取存档：", reasonOf(unreadable_->fault, true), "\n", unreadable_->file.string(),
             "\n修复之后重新启动游戏，就能继续这个存档。在此之前既不能继续游戏，也不能开始新游戏，以免覆盖它。");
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
