#pragma once

#include <span>
#include <string_view>

#include "core/state/enum_array.h"

namespace kelvoran {

/// The power plants.
enum class Plant {
  人力发电 = 1,
  魔石发电,
  水车发电,
  风车发电,
  雷魔法发电,
  火力发电,
  用爱发电,
  太阳能发电,
  核裂变发电,
  魔晄炉发电,
  核聚变发电,
  辐射接收器,
  法罗自动化,
};
template <>
std::span<const Plant> all<Plant>();
std::string_view nameOf(Plant item);

/// The works that run on electric power.
enum class Consumer {
  印刷厂 = 1,
  工厂,
  弗兰肯实验室,
  电解室,
  精炼厂,
  广播电台,
  油井,
  雷达,
  原子实验室,
  高速铁路,
  深层钻井,
  激光发射器,
  粒子对撞机,
  光学实验室,
  超导磁线圈,
  逻辑实验室,
  SAO,
  超电磁炮,
  量子实验室,
  西比拉系统,
  反重力实验室,
  大语言模型,
};
template <>
std::span<const Consumer> all<Consumer>();
std::string_view nameOf(Consumer item);

/// The engineer projects, each fed with one resource.
enum class Project {
  脚手架 = 1,
  军事演习,
  魔族日报,
  集装箱,
  研究所,
  纪念碑,
  魔经,
  魔导协会,
  炼金工房,
  农科院,
  魔联储,
  工业园区,
  光刻机,
  化工基地,
  市政厅,
  反应堆,
  超魔导锅炉,
  粒子发生器,
  调停局,
};
template <>
std::span<const Project> all<Project>();
std::string_view nameOf(Project item);

/// The epic materials, and the lines that make them.
enum class EpicLine {
  以太币,
  仙豆,
  钛钢,
  石墨烯,
  燃料棒,
  纳米管,
  愚者之石,
  伪典,
  虚伪魔像,
  生态球,
  冈达尼姆合金,
  量子位元,
  夸克,
};
template <>
std::span<const EpicLine> all<EpicLine>();
std::string_view nameOf(EpicLine item);

/// The structures built of epic materials.
enum class EpicStructure {
  时间胶囊,
  运输船,
  猩红祭坛,
  黑暗会,
  模拟仓,
  月面基地,
  阿纳海姆电子,
  电子界,
  米氏反应堆,
  质量投射器,
  量子计算机,
  空间电梯,
  原初之种,
  殖民卫星,
  穿梭站,
};
template <>
std::span<const EpicStructure> all<EpicStructure>();
std::string_view nameOf(EpicStructure item);

}  // namespace kelvoran
