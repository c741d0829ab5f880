/*
 * Gives the wording of four research items and leaves `topicsFrom` to compose the rest from the
 * catalogue.
 */
#include "help/topics/research/wording.h"
#include "help/topics/topics.h"

namespace kelvoran {
namespace {

// 战斗猿 blanks the verb, so its cost clause ends with the currency. 研究机构 words its own needs and
// cost, which therefore don't follow the catalogue.
constexpr ResearchWording wordings[] = {
    {.id = Tech::食物采集, .effect = "史莱姆每秒生产的食物X2"},
    {.id = Tech::战斗猿, .verb = "", .effect = "训练猿猴的战斗力，猿猴每级每秒生产2战力"},
    {.id = Tech::骷髅战士, .effect = "军营的等级上限变为20"},
    {.id = Tech::研究机构,
     .needs = "需要已开发物理和化学",
     .cost = "花费20000黄金,2000氪金开发",
     .effect = "解锁工程研究所，进行更高级的科学研究"},
};

}  // namespace

Topics villageResearchTopics() { return topicsFrom(wordings); }

}  // namespace kelvoran
