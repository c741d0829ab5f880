/*
 * Numbers the crafted materials and the artefacts, and declares the item list and name lookup of
 * each family. Numbers run from 1 without gaps and index saved arrays, so inserting an item in the
 * middle would shift the meaning of existing saves.
 */
#pragma once

#include <span>
#include <string_view>

#include "core/state/enum_array.h"

namespace kelvoran {

/// The crafted materials.
enum class Material {
  千年古木 = 1,
  水晶球,
  金刚砂,
  禁书目录,
  勇气旗帜,
  暗黑物质,
  大马士革钢,
  贤者之石,
  绯绯色金,
  芯片,
  精炼油,
  兵粮丸,
  殉葬品,
  奥利哈康,
  未元物质,
  SSR卡片,
  锎,
  小徽章,
  混沌体,
  // Number 20, one past the last index of MiracleAuto, so autoCraft keeps its switch in
  // MiracleAuto2.
  悖论命题,
};
template <>
std::span<const Material> all<Material>();
std::string_view nameOf(Material item);

/// The artefacts, made of crafted materials.
enum class Artefact {
  世界树之杖 = 1,
  时之沙,
  一千零一夜,
  洛基之书,
  诸神黄昏,
  美杜莎之眼,
  泰坦之锤,
  金坷垃,
  主角背包,
  拉普拉斯之魔,
  小薄本,
  天候棒,
  特斯拉线圈,
  结晶增幅装置,
  死亡笔记,
  异界火种,
  天阳至宁,
  名匠工器,
  探测棒,
  BDBOX,
  回旋加速器,
  哈罗,
  石油王之证,
  四魂之玉,
  IBN5100,
  诺基亚6110,
  真实之眼,
  智慧果实,
  石假面,
  所罗门之匙,
  快乐水,
  战术核显卡,
  七杀天凌,
  伏尼契手稿,
  Note7,
  旭日之心,
  人格面具,
  EX咖喱棒,
  老头滚动条,
  朗基奴斯枪,
  卡表,
  禁忌果实,
  周刊少年Vesk,
  伪时之沙,
  三神器,
  高保真耳机,
  恶魔之书,
};
template <>
std::span<const Artefact> all<Artefact>();
std::string_view nameOf(Artefact item);

}  // namespace kelvoran
