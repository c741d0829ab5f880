/*
 * Holds the one table per family that ties each crafting item to its display name, and answers
 * both lookups from it: all() hands out the items and nameOf() the text for one. Both tables are
 * constexpr, so they are built at compile time and never change. An item added to an enum needs
 * its entry here too, in the enum's order, as callers of all() expect the items in order.
 */
#include "core/state/crafting_items.h"

#include "core/state/name_table.h"

namespace kelvoran {
namespace {

// The text repeats the enumerator's spelling, but nothing derives one from the other: renaming an
// enumerator leaves the displayed name as it was.
constexpr auto materialNames = nameTable<Material>({
    {Material::千年古木, "千年古木"},
    {Material::水晶球, "水晶球"},
    {Material::金刚砂, "金刚砂"},
    {Material::禁书目录, "禁书目录"},
    {Material::勇气旗帜, "勇气旗帜"},
    {Material::暗黑物质, "暗黑物质"},
    {Material::大马士革钢, "大马士革钢"},
    {Material::贤者之石, "贤者之石"},
    {Material::绯绯色金, "绯绯色金"},
    {Material::芯片, "芯片"},
    {Material::精炼油, "精炼油"},
    {Material::兵粮丸, "兵粮丸"},
    {Material::殉葬品, "殉葬品"},
    {Material::奥利哈康, "奥利哈康"},
    {Material::未元物质, "未元物质"},
    {Material::SSR卡片, "SSR卡片"},
    {Material::锎, "锎"},
    {Material::小徽章, "小徽章"},
    {Material::混沌体, "混沌体"},
    {Material::悖论命题, "悖论命题"},
});

// 47 entries for numbers 1 to 47. The artefacts array in GameDate has 49 elements, and its last
// two get no name here.
constexpr auto artefactNames = nameTable<Artefact>({
    {Artefact::世界树之杖, "世界树之杖"},
    {Artefact::时之沙, "时之沙"},
    {Artefact::一千零一夜, "一千零一夜"},
    {Artefact::洛基之书, "洛基之书"},
    {Artefact::诸神黄昏, "诸神黄昏"},
    {Artefact::美杜莎之眼, "美杜莎之眼"},
    {Artefact::泰坦之锤, "泰坦之锤"},
    {Artefact::金坷垃, "金坷垃"},
    {Artefact::主角背包, "主角背包"},
    {Artefact::拉普拉斯之魔, "拉普拉斯之魔"},
    {Artefact::小薄本, "小薄本"},
    {Artefact::天候棒, "天候棒"},
    {Artefact::特斯拉线圈, "特斯拉线圈"},
    {Artefact::结晶增幅装置, "结晶增幅装置"},
    {Artefact::死亡笔记, "死亡笔记"},
    {Artefact::异界火种, "异界火种"},
    {Artefact::天阳至宁, "天阳至宁"},
    {Artefact::名匠工器, "名匠工器"},
    {Artefact::探测棒, "探测棒"},
    {Artefact::BDBOX, "BDBOX"},
    {Artefact::回旋加速器, "回旋加速器"},
    {Artefact::哈罗, "哈罗"},
    {Artefact::石油王之证, "石油王之证"},
    {Artefact::四魂之玉, "四魂之玉"},
    {Artefact::IBN5100, "IBN5100"},
    {Artefact::诺基亚6110, "诺基亚6110"},
    {Artefact::真实之眼, "真实之眼"},
    {Artefact::智慧果实, "智慧果实"},
    {Artefact::石假面, "石假面"},
    {Artefact::所罗门之匙, "所罗门之匙"},
    {Artefact::快乐水, "快乐水"},
    {Artefact::战术核显卡, "战术核显卡"},
    {Artefact::七杀天凌, "七杀天凌"},
    {Artefact::伏尼契手稿, "伏尼契手稿"},
    {Artefact::Note7, "Note7"},
    {Artefact::旭日之心, "旭日之心"},
    {Artefact::人格面具, "人格面具"},
    {Artefact::EX咖喱棒, "EX咖喱棒"},
    {Artefact::老头滚动条, "老头滚动条"},
    {Artefact::朗基奴斯枪, "朗基奴斯枪"},
    {Artefact::卡表, "卡表"},
    {Artefact::禁忌果实, "禁忌果实"},
    {Artefact::周刊少年Vesk, "周刊少年Vesk"},
    {Artefact::伪时之沙, "伪时之沙"},
    {Artefact::三神器, "三神器"},
    {Artefact::高保真耳机, "高保真耳机"},
    {Artefact::恶魔之书, "恶魔之书"},
});

}  // namespace

// The primary template is deleted, so all() compiles only for a family that has a specialisation
// like this one.
template <>
std::span<const Material> all<Material>() {
  // The table has static storage, so the span stays valid for the whole run.
  return materialNames.items;
}

std::string_view nameOf(Material item) { return materialNames.nameOf(item); }

template <>
std::span<const Artefact> all<Artefact>() {
  return artefactNames.items;
}

std::string_view nameOf(Artefact item) { return artefactNames.nameOf(item); }

}  // namespace kelvoran
