/*
 * Carries a record out of the game and back in, either as checked text over the clipboard or as an
 * NRBF file in the shared folder, and also clears downloaded files and shows help texts. File
 * transfers take two steps: a check method asks the player first where a file exists, then the
 * method that does the work builds the path again from the input fields. Both ways in end in
 * `import`, reached only once the record has been read.
 */
#include <algorithm>
#include <system_error>

#include "core/save/nrbf.h"
#include "core/save/record_json.h"
#include "core/save/save.h"
#include "core/save/save_text.h"
#include "governance/parliament_rules.h"
#include "help/help.h"
#include "platform/device.h"
#include "platform/markup.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "settings.h"

namespace kelvoran {
namespace {

constexpr std::string_view checkFailed = "校验失败，可能没复制全或者存档被修改";
constexpr std::string_view exportFailed = "获取权限失败，保存失败";
constexpr std::string_view fileNotFound = "该路径未找到存档";
constexpr std::string_view tooLarge = "粘贴的文本超过4 MB，不是本游戏的存档，没有读取";

// The way may hold separators, the name may not. A component that is exactly ".." is refused,
// while "a..b" passes. Bytes are compared unsigned, since the bytes of Chinese characters could
// otherwise be negative and count as control characters.
bool staysInside(std::string_view way, std::string_view name) {
  constexpr std::string_view separators = "/\\";
  const std::string typed = cat(way, "/", name);
  const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
  const auto climbs = [](std::string_view component) { return component == ".."; };
  return !name.empty() && name.find_first_of(separators) == std::string_view::npos &&
         std::ranges::none_of(typed, isControl) && std::ranges::none_of(split(typed, separators), climbs);
}

}  // namespace

void Save::OutPutSave() {
  // Where this gives false, nothing is copied and the daily task is not completed.
  if (!stamp(gameDate)) return;
  const std::string text = toSaveText(gameDate, platform.device);
  platform.device.copyToClipboard(text);
  // Searches from the end because the JSON could hold the same word. The player sees "Check" and
  // the hash after it.
  useHelp.GetHelp(cat("存档文本已复制到剪切板，可以粘贴至记事本等软件来备份\n注意文本结尾为",
                      std::string_view(text).substr(text.rfind("Check")),
                      "，\n<color='blue'>请确保你的文本软件字数上限足够存储本内容</color>"
                      "手机自带备忘录可能字数上限不够，推荐使用Microsoft OneNote、WPS等文本软件"));
  completeDailyTask(gameDate, DailyTask::exportSave);
}

void Save::InPortSave() {
  std::string pasted = SaveTxt.text();
  // Tested before the text is processed; exactly `largestFile` bytes still pass.
  if (pasted.size() > largestFile) {
    useHelp.GetHelp(tooLarge);
    return;
  }
  // A line break added by a text app would change the digest, so they are removed before slicing.
  std::erase(pasted, '\n');
  const auto save = SaveText::slice(trimmed(pasted));
  if (!save) {
    useHelp.GetHelp(checkFailed);
    return;
  }
  platform.device.copyToClipboard(save->body);
  try {
    // The digest is compared before the JSON is parsed. A mismatch is thrown so that it ends in
    // the same handler as a `BadSave` from parsing, and the log gets both hashes.
    const std::string expected = hashOf(save->body, platform.device);
    if (save->hash != expected) throw BadSave(cat(save->hash, " ", expected));
    platform.device.log("校验成功");
    import(fromJson(save->body, GameDate()));
  } catch (const BadSave& failure) {
    platform.device.log(cat("校验失败", failure.what()));
    useHelp.GetHelp(checkFailed);
  }
}

void Save::默认路径() {
  InputWay.setText("Kelvoran");
  InputName.setText("备份存档");
  WayChange();
}

void Save::WayChange() { WayMsg.setText(literal(sharedFileText())); }

void Save::SaveOutCheck() {
  // A refused path also goes on to `SaveOut`, which tells the player.
  if (const auto file = sharedFile(); file && platform.files.exists(*file)) {
    Out.show();
  } else {
    SaveOut();
  }
}

void Save::SaveOut() {
  Out.hide();
  const auto file = sharedFile();
  if (!file) {
    useHelp.GetHelp(exportFailed);
    return;
  }
  try {
    // `keptAside` is set where the file already there could not be read and was renamed instead of
    // overwritten; the message then gives its new name.
    const Replaced replaced = replaceFile(platform.files, *file, toNrbf(toJson(gameDate)));
    useHelp.GetHelp(
        cat("保存成功", when(replaced.keptAside.has_value(), "\n原来的文件无法读取，没有覆盖它，它改名保留在：\n",
                             literal(replaced.keptAside.value_or(Path()).string()))));
  } catch (const std::system_error& failure) {
    platform.device.warn(cat("导出失败: ", failure.what()));
    useHelp.GetHelp(writingFailed(platform.files, *file, failure));
  }
}

void Save::SaveInCheck() {
  if (const auto file = sharedFile(); file && platform.files.exists(*file)) {
    In.show();
  } else {
    useHelp.GetHelp(fileNotFound);
  }
}

void Save::SaveIn() {
  In.hide();
  const auto file = sharedFile();
  // Checked again, as the file may have gone while the question was open.
  if (!file || !platform.files.exists(*file)) {
    useHelp.GetHelp(fileNotFound);
    return;
  }
  try {
    import(readNrbfFile(platform.files, *file, gameDate));
  } catch (const std::system_error& failure) {
    platform.device.log(cat("存档读取失败: ", failure.what()));
    useHelp.GetHelp(cat("读取失败：", reasonOf(faultOf(failure), true), "\n", literal(file->string())));
  } catch (const std::runtime_error& failure) {
    platform.device.log(cat("存档解析失败: ", failure.what()));
    useHelp.GetHelp(checkFailed);
  }
}

void Save::DeleteADFile() {
  const Path downloads = platform.files.dataFolder() / "Download";
  platform.device.log(downloads.string());
  if (!platform.files.exists(downloads)) {
    useHelp.GetHelp("没有找到文件夹");
    return;
  }
  int deleted = 0;
  bool failed = false;
  try {
    const std::vector<Path> files = platform.files.list(downloads);
    platform.device.log(std::to_string(files.size()));
    for (const Path& file : files) {
      if (file.string().ends_with(".meta")) continue;
      platform.device.log(file.string());
      platform.files.remove(file);
      // Counted only after the removal, and the first failure ends the loop: if the second of
      // three files fails, the player reads of one deleted and the rest failed.
      ++deleted;
    }
  } catch (const std::system_error& failure) {
    platform.device.log(failure.what());
    failed = true;
  }
  useHelp.GetHelp(cat("已删除", deleted, "个下载文件", when(failed, "，其余文件删除失败")));
}

void Save::删除广告文件help() {
  useHelp.GetHelp(
      cat("这个功能可以删除误点广告下载的安装包文件，以释放存储空间\n可能对部分机型和软件内启动版本无效\n"
          "你也可以访问安装目录删除Download文件夹，或<color='blue'>备份存档后</color>卸载重装游戏来释放空间\n安装目录 ",
          literal(platform.files.dataFolder().string())));
}

void Save::AboutSave() {
  useHelp.GetHelp(
      cat("存档路径：\n", literal(folder.currentFile().string()),
          "\n以上路径会根据您设备的系统自动生成，不同渠道下载的本游戏存档共通，可以根据以上路劲手动备份和转移存档。"
          "(SaveDataV2.bak为备用存档，转移或备份任意一个即可)\n"
          "如果是在应用商店软件内启动游戏，可能上述路径不适用，请用设置中的存档管理功能备份存档\n"
          "如果设备是安卓11，需要版本较高的第三方文件管理器才能访问上面的路径\n\n删档的验证问题答案是【",
          settings::deleteAnswer, "】"));
}

std::string Save::sharedFileText() const {
  // With the default fields this gives "Kelvoran/备份存档.sav" under the shared folder. The text is
  // unchecked and serves for display; file access goes through `sharedFile`.
  return cat(platform.files.sharedFolder().string(), "/", InputWay.text(), "/", InputName.text(), ".sav");
}

std::optional<Path> Save::sharedFile() const {
  if (!staysInside(InputWay.text(), InputName.text())) return std::nullopt;
  return sharedFileText();
}

}  // namespace kelvoran
