/*
 * Holds one stretch of the research catalogue as a table built at compile time, and hands it out
 * through `fourthTree`. Each row gives an item's price, any further needs, what it opens and the
 * text for a refusal.
 */
#include "research/trees/trees.h"

namespace kelvoran {
namespace {

// A row without `.needs` asks only for its price, and one without `.opens` unlocks nothing. For
// example, 公式化模板 costs 4,700,000 culture, needs 游戏主机 at 90 or more and opens 人类互动娱乐. `.opens` may
// mix kinds: 全自动生产 opens both a research item and a plant. When a price moves to another resource,
// `.shortage` has to follow, as it names that resource. The fields must keep this order, which
// designated initializers demand.
constexpr Research rows[] = {
    {.id = Tech::航天民用化, .price = {{science, 4'700'000}}, .opens = {Tech::反重力}, .shortage = "科学不足"},
    {.id = Tech::公式化模板,
     .price = {{culture, 4'700'000}},
     .needs = {atLeast(Facility::游戏主机, 90)},
     .opens = {Tech::人类互动娱乐},
     .shortage = "文化不足"},
    {.id = Tech::经济殖民, .price = {{gold, 4'400'000}}, .shortage = "黄金不足"},
    {.id = Tech::反重力, .price = {{mana, 4'700'000}}, .opens = {Consumer::反重力实验室}, .shortage = "魔法不足"},
    {.id = Tech::人类互动娱乐, .price = {{productivity, 4'700'000}}, .shortage = "生产力不足"},
    {.id = Tech::吉祥物,
     .price = {{culture, 4'800'000}},
     .needs = {atLeast(Figure::魔教, 9)},
     .opens = {Tech::传销布教},
     .shortage = "文化不足"},
    {.id = Tech::陷阱学, .price = {{crystal, 4'500'000}}, .opens = {Tech::新魔族}, .shortage = "魔水晶不足"},
    {.id = Tech::环保企划, .price = {{carbon, 4'500'000}}, .opens = {Policy::环境治理}, .shortage = "碳素不足"},
    {.id = Tech::传销布教, .price = {{faith, 4'800'000}}, .shortage = "信仰不足"},
    {.id = Tech::新魔族, .price = {{honor, 3'800'000}}, .shortage = "荣誉不足"},
    {.id = Tech::公共住房,
     .price = {{gold, 4'500'000}},
     .needs = {atLeast(Building::RPG不动产, 10)},
     .opens = {Tech::英灵召唤},
     .shortage = "黄金不足"},
    {.id = Tech::AI管理, .price = {{philosophy, 2'800'000}}, .opens = {Tech::生成式AI}, .shortage = "哲学不足"},
    {.id = Tech::管魔, .price = {{culture, 4'800'000}}, .opens = {Tech::星舰}, .shortage = "文化不足"},
    {.id = Tech::英灵召唤,
     .price = {{soul, 4'600'000}},
     .needs = {atLeast(Building::英灵殿, 10)},
     .shortage = "灵魂不足"},
    {.id = Tech::生成式AI,
     .price = {{productivity, 4'800'000}},
     .opens = {Consumer::大语言模型},
     .shortage = "生产力不足"},
    {.id = Tech::星舰, .price = {{photon, 2'600'000}}, .shortage = "光子不足"},
    {.id = Tech::高精度分馏, .price = {{carbon, 4'600'000}}, .opens = {Tech::高温超导}, .shortage = "碳素不足"},
    {.id = Tech::全自动生产,
     .price = {{iron, 4'500'000}},
     .opens = {Tech::量子纠缠, Plant::法罗自动化},
     .shortage = "铁不足"},
    {.id = Tech::异虫, .price = {{mana, 4'800'000}}, .opens = {Tech::罪人崇拜}, .shortage = "魔力不足"},
    {.id = Tech::高温超导, .price = {{crystal, 4'600'000}}, .shortage = "魔水晶不足"},
    {.id = Tech::量子纠缠,
     .price = {{philosophy, 3'000'000}},
     .needs = {atLeast(Consumer::量子实验室, 10)},
     .shortage = "哲学不足"},
    {.id = Tech::罪人崇拜, .price = {{power, 4'800'000}}, .shortage = "战力不足"},
    {.id = Tech::贸易磋商, .price = {{gold, 4'800'000}}, .opens = {Tech::贸易壁垒}, .shortage = "黄金不足"},
    {.id = Tech::迷宫饭,
     .price = {{food, 4'900'000}},
     .needs = {atLeast(Building::拉比林斯城, 10)},
     .opens = {Tech::开罗尔物质},
     .shortage = "食物不足"},
    {.id = Tech::庄园劳工, .price = {{productivity, 4'900'000}}, .opens = {Tech::异种族文化}, .shortage = "生产力不足"},
    {.id = Tech::贸易壁垒, .price = {{philosophy, 3'100'000}}, .shortage = "哲学不足"},
    {.id = Tech::开罗尔物质,
     .price = {{photon, 2'800'000}},
     .needs = {atLeast(Consumer::反重力实验室, 10)},
     .shortage = "光子不足"},
    {.id = Tech::异种族文化, .price = {{honor, 4'000'000}}, .shortage = "荣誉不足"},
};
// Stops the build if a row is left out, doubled or moved, since each id must be one above the id
// before it. It says nothing of which item the table starts with.
static_assert(inOrder(rows));

}  // namespace

// The span only points at `rows`, which lasts as long as the program, so callers may keep it.
std::span<const Research> fourthTree() { return rows; }

}  // namespace kelvoran
