/*
 * Supplies the item lists and display names for five industry enums, from plants to epic
 * structures. Each enum has one compile-time table of enumerator and text; all<T>() hands out a
 * view of its items, and the matching nameOf() overload looks up a single item in it. Callers can
 * therefore walk a whole enum and label each entry without knowing its numeric range. The tables
 * are constants with no shared mutable state, so the functions can be called in any order.
 */
#include "core/state/industry_items.h"

#include "core/state/name_table.h"

namespace kelvoran {
namespace {

// Values run from 1 to 13 in row order, so 0 is not a plant. The text is a separate literal:
// renaming an enumerator leaves the displayed name as it was, and the reverse.
constexpr auto plantNames = nameTable<Plant>({
    {Plant::人力发电, "人力发电"},
    {Plant::魔石发电, "魔石发电"},
    {Plant::水车发电, "水车发电"},
    {Plant::风车发电, "风车发电"},
    {Plant::雷魔法发电, "雷魔法发电"},
    {Plant::火力发电, "火力发电"},
    {Plant::用爱发电, "用爱发电"},
    {Plant::太阳能发电, "太阳能发电"},
    {Plant::核裂变发电, "核裂变发电"},
    {Plant::魔晄炉发电, "魔晄炉发电"},
    {Plant::核聚变发电, "核聚变发电"},
    {Plant::辐射接收器, "辐射接收器"},
    {Plant::法罗自动化, "法罗自动化"},
});

// Runs from 印刷厂 at 1 to 大语言模型 at 22. An enumerator added to the header gets its text only from a
// row added here.
constexpr auto consumerNames = nameTable<Consumer>({
    {Consumer::印刷厂, "印刷厂"},
    {Consumer::工厂, "工厂"},
    {Consumer::弗兰肯实验室, "弗兰肯实验室"},
    {Consumer::电解室, "电解室"},
    {Consumer::精炼厂, "精炼厂"},
    {Consumer::广播电台, "广播电台"},
    {Consumer::油井, "油井"},
    {Consumer::雷达, "雷达"},
    {Consumer::原子实验室, "原子实验室"},
    {Consumer::高速铁路, "高速铁路"},
    {Consumer::深层钻井, "深层钻井"},
    {Consumer::激光发射器, "激光发射器"},
    {Consumer::粒子对撞机, "粒子对撞机"},
    {Consumer::光学实验室, "光学实验室"},
    {Consumer::超导磁线圈, "超导磁线圈"},
    {Consumer::逻辑实验室, "逻辑实验室"},
    {Consumer::SAO, "SAO"},
    {Consumer::超电磁炮, "超电磁炮"},
    {Consumer::量子实验室, "量子实验室"},
    {Consumer::西比拉系统, "西比拉系统"},
    {Consumer::反重力实验室, "反重力实验室"},
    {Consumer::大语言模型, "大语言模型"},
});

// Three entries to a row, read across before down: 脚手架 is 1, 集装箱 starts the second row at 4, and
// 调停局 stands alone at 19.
constexpr auto projectNames = nameTable<Project>({
    {Project::脚手架, "脚手架"}, {Project::军事演习, "军事演习"},     {Project::魔族日报, "魔族日报"},
    {Project::集装箱, "集装箱"}, {Project::研究所, "研究所"},         {Project::纪念碑, "纪念碑"},
    {Project::魔经, "魔经"},     {Project::魔导协会, "魔导协会"},     {Project::炼金工房, "炼金工房"},
    {Project::农科院, "农科院"}, {Project::魔联储, "魔联储"},         {Project::工业园区, "工业园区"},
    {Project::光刻机, "光刻机"}, {Project::化工基地, "化工基地"},     {Project::市政厅, "市政厅"},
    {Project::反应堆, "反应堆"}, {Project::超魔导锅炉, "超魔导锅炉"}, {Project::粒子发生器, "粒子发生器"},
    {Project::调停局, "调停局"},
});

// This enum and EpicStructure count from 0, while the three above count from 1. A zero value is
// thus 以太币 here but no item at all in Plant, Consumer or Project.
constexpr auto epicLineNames = nameTable<EpicLine>({
    {EpicLine::以太币, "以太币"},
    {EpicLine::仙豆, "仙豆"},
    {EpicLine::钛钢, "钛钢"},
    {EpicLine::石墨烯, "石墨烯"},
    {EpicLine::燃料棒, "燃料棒"},
    {EpicLine::纳米管, "纳米管"},
    {EpicLine::愚者之石, "愚者之石"},
    {EpicLine::伪典, "伪典"},
    {EpicLine::虚伪魔像, "虚伪魔像"},
    {EpicLine::生态球, "生态球"},
    {EpicLine::冈达尼姆合金, "冈达尼姆合金"},
    {EpicLine::量子位元, "量子位元"},
    {EpicLine::夸克, "夸克"},
});

constexpr auto epicStructureNames = nameTable<EpicStructure>({
    {EpicStructure::时间胶囊, "时间胶囊"},
    {EpicStructure::运输船, "运输船"},
    {EpicStructure::猩红祭坛, "猩红祭坛"},
    {EpicStructure::黑暗会, "黑暗会"},
    {EpicStructure::模拟仓, "模拟仓"},
    {EpicStructure::月面基地, "月面基地"},
    {EpicStructure::阿纳海姆电子, "阿纳海姆电子"},
    {EpicStructure::电子界, "电子界"},
    {EpicStructure::米氏反应堆, "米氏反应堆"},
    {EpicStructure::质量投射器, "质量投射器"},
    {EpicStructure::量子计算机, "量子计算机"},
    {EpicStructure::空间电梯, "空间电梯"},
    {EpicStructure::原初之种, "原初之种"},
    {EpicStructure::殖民卫星, "殖民卫星"},
    {EpicStructure::穿梭站, "穿梭站"},
});

}  // namespace

// A full specialisation is an ordinary non-inline function, so its body is defined once, here
// beside the table, while the header only declares it. With no parameter to deduce from, callers
// must spell out the type, as in all<Plant>().
template <>
std::span<const Plant> all<Plant>() {
  // Returns a view, not a copy; the table outlives any caller, so the span may be kept.
  return plantNames.items;
}

// Overloaded on the enum type, so a plain integer won't convert and select a table by accident.
std::string_view nameOf(Plant item) { return plantNames.nameOf(item); }

template <>
std::span<const Consumer> all<Consumer>() {
  return consumerNames.items;
}

std::string_view nameOf(Consumer item) { return consumerNames.nameOf(item); }

template <>
std::span<const Project> all<Project>() {
  return projectNames.items;
}

std::string_view nameOf(Project item) { return projectNames.nameOf(item); }

template <>
std::span<const EpicLine> all<EpicLine>() {
  return epicLineNames.items;
}

std::string_view nameOf(EpicLine item) { return epicLineNames.nameOf(item); }

template <>
std::span<const EpicStructure> all<EpicStructure>() {
  return epicStructureNames.items;
}

std::string_view nameOf(EpicStructure item) { return epicStructureNames.nameOf(item); }

}  // namespace kelvoran
