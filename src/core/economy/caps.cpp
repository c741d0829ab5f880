/*
 * Works out how much of each resource the realm can store. Regular rules stand in tables of Grant
 * rows, which Amounts::add multiplies by a level count and adds up; rules with further conditions
 * have functions of their own. updateCaps runs them all on one Amounts, adds the base and writes
 * LimitPlus and Limit to Economy. Rows with the same source stack, so a research row adds to the
 * plain row above it and does not replace it: 魔女 stores 300 science a level, and 1,000 once 亡灵巫师
 * is done.
 */
#include "core/economy/caps.h"

#include "core/economy/amounts.h"
#include "core/economy/economy.h"
#include "governance/realm_figures.h"

namespace kelvoran {
namespace {

/// By effective level.
constexpr Grant<Building> buildingStorage[] = {
    {.source = Building::魔女, .to = {science}, .each = 300},
    {.source = Building::魔女, .to = {science}, .each = 700, .with = Tech::亡灵巫师},
    {.source = Building::军营, .to = {power}, .each = 500},
    {.source = Building::军营, .to = {power}, .each = 500, .with = Tech::铁制武器},
    {.source = Building::武器库, .to = {mana, power, science}, .each = 1'000},
    {.source = Building::武器库, .to = {mana, power, science, kr, masi}, .each = 1'000, .with = Tech::氪金武器},
    {.source = Building::墓地, .to = {mana}, .each = 1'000},
    {.source = Building::墓地, .to = {power}, .each = 1'500, .with = Tech::骷髅骑手},
    {.source = Building::地下墓穴, .to = {wood, stone, iron}, .each = 2'000},
    {.source = Building::地下墓穴, .to = {gold}, .each = 500},
    {.source = Building::地下墓穴, .to = {carbon, soul}, .each = 2'000, .with = Tech::暗道机关},
    {.source = Building::图书馆, .to = {culture}, .each = 2'000},
    {.source = Building::图书馆, .to = {science}, .each = 2'000, .with = Tech::科学文献},
    {.source = Building::图书馆, .to = {faith}, .each = 2'000, .with = Tech::宗教文献},
    {.source = Building::舞踏馆, .to = {culture}, .each = 2'000},
    {.source = Building::无头骑士, .to = {mana, power}, .each = 2'000},
    {.source = Building::港口, .to = {culture}, .each = 2'000},
    {.source = Building::港口, .to = {food, wood, stone, iron, masi}, .each = 2'000, .with = Tech::货运码头},
    {.source = Building::灯塔, .to = {science}, .each = 2'000},
    {.source = Building::时计塔, .to = {culture}, .each = 2'000},
    {.source = Building::时计塔, .to = {power}, .each = 2'000, .with = Tech::石像鬼},
    {.source = Building::市场, .to = {gold}, .each = 1'000},
    {.source = Building::市场, .to = {gold}, .each = 2'000, .with = Tech::商店街},
    {.source = Building::市场, .to = {culture}, .each = 2'000, .with = Tech::书店},
    {.source = Building::宝物库, .to = {gold, kr}, .each = 3'000},
    {.source = Building::宝物库, .to = {crystal}, .each = 3'000, .with = Tech::保险箱},
    {.source = Building::宝物库, .to = {soul}, .each = 3'000, .with = Tech::米米克},
    {.source = Building::宝物库, .to = {radiation}, .each = 3'000, .with = Tech::放射物运输},
    {.source = Building::学校, .to = {science}, .each = 3'000},
    {.source = Building::学校, .to = {mana}, .each = 3'000, .with = Tech::魔法教材},
    {.source = Building::地牢, .to = {soul}, .each = 1'000, .with = Tech::奴隶},
    {.source = Building::住宅区, .to = {mana, culture, food}, .each = 3'000},
    {.source = Building::工地, .to = {wood, stone, iron, masi, productivity}, .each = 3'000},
    {.source = Building::工地, .to = {wood, stone, iron, masi, productivity}, .each = 2'000, .with = Tech::起重机},
    {.source = Building::黄金国, .to = {soul, gold, kr}, .each = 3'000},
    {.source = Building::招魂塔, .to = {soul, power}, .each = 3'000},
    {.source = Building::驿站, .to = {food, gold, culture, productivity}, .each = 2'000},
    {.source = Building::驿站, .to = {wood, stone, iron, carbon}, .each = 2'000, .with = Tech::快递},
    {.source = Building::金字塔, .to = {mana, power}, .each = 5'000},
    {.source = Building::金字塔, .to = {masi, gold, kr}, .each = 2'000},
    {.source = Building::银行, .to = {culture, gold, productivity}, .each = 3'000},
    {.source = Building::魔教堂, .to = {faith}, .each = 3'000},
    {.source = Building::天文台, .to = {science}, .each = 3'000},
    {.source = Building::天文台, .to = {photon}, .each = 3'000, .with = Tech::恒星观察},
    {.source = Building::地下水路, .to = {productivity}, .each = 3'000},
    {.source = Building::祭坛, .to = {faith, soul}, .each = 4'000},
    {.source = Building::人偶, .to = {power}, .each = 3'000},
    {.source = Building::火山矿场, .to = {productivity}, .each = 5'000, .with = Tech::铁路},
    {.source = Building::冷藏库, .to = {food, crystal}, .each = 5'000},
    {.source = Building::冷藏库, .to = {radiation}, .each = 5'000, .with = Tech::液氮降温},
    {.source = Building::冷藏库, .to = {science, photon}, .each = 5'000, .with = Tech::绝对零度},
    {.source = Building::魔神社, .to = {culture, faith}, .each = 3'000},
    {.source = Building::生化实验室, .to = {mana, science, soul}, .each = 5'000},
    {.source = Building::生化实验室, .to = {radiation}, .each = 5'000, .with = Tech::魔体实验},
    {.source = Building::猫头鹰, .to = {mana}, .each = 5'000},
    {.source = Building::电子厂, .to = {science, productivity}, .each = 5'000},
    {.source = Building::镜之城, .to = {crystal, soul, mana}, .each = 5'000},
    {.source = Building::镜之城, .to = {photon}, .each = 5'000, .with = Tech::棱镜幻象},
    {.source = Building::医科院, .to = {honor, radiation}, .each = 5'000},
    {.source = Building::蛇妖, .to = {carbon, crystal}, .each = 5'000},
    {.source = Building::蛇妖, .to = {soul}, .each = 5'000, .with = Tech::拉弥亚},
    {.source = Building::服务器机房, .to = {culture, productivity, gold, kr}, .each = 5'000},
    {.source = Building::百鬼夜行, .to = {power, faith}, .each = 5'000},
    {.source = Building::避难所, .to = {food, wood, stone, iron, masi, carbon}, .each = 10'000},
    {.source = Building::方尖碑, .to = {faith}, .each = 3'000, .with = Tech::星象崇拜},
    {.source = Building::狼人部落, .to = {mana, power}, .each = 5'000},
    {.source = Building::零食厂, .to = {food, power}, .each = 5'000},
    {.source = Building::斗技场, .to = {honor, power}, .each = 5'000},
    {.source = Building::博弈场, .to = {gold}, .each = 5'000},
    {.source = Building::普利尼教育营, .to = {soul, productivity}, .each = 5'000},
    {.source = Building::魔科重工, .to = {productivity, iron}, .each = 20'000},
    {.source = Building::植物园, .to = {wood}, .each = 10'000},
    {.source = Building::植物园, .to = {food}, .each = 10'000, .with = Tech::捕食植物},
    {.source = Building::RPG不动产, .to = {gold}, .each = 10'000},
    {.source = Building::英灵殿, .to = {soul}, .each = 10'000},
    {.source = Building::Draskelin, .to = {productivity}, .each = 10'000},
    {.source = Building::拉比林斯城, .to = {gold, kr, crystal, radiation}, .each = 10'000},
    {.source = Building::异虫母巢, .to = {carbon, radiation}, .each = 10'000},
    {.source = Building::巴别塔, .to = {culture}, .each = 1'000},
    {.source = Building::魔法都市, .to = {mana}, .each = 1'000},
    {.source = Building::神庙, .to = {faith}, .each = 1'000},
    {.source = Building::基地车, .to = {productivity}, .each = 1'000},
    {.source = Building::海底光缆, .to = {photon}, .each = 1'000},
    {.source = Building::迷宫黑心企业, .to = {crystal}, .each = 1'000},
};

/// Multiplied by 仓管技术精通.
constexpr Grant<Building> mineStorage[] = {
    {.source = Building::农场, .to = {food}, .each = 1'000},
    {.source = Building::伐木场, .to = {wood}, .each = 1'000},
    {.source = Building::采石场, .to = {stone}, .each = 1'000},
    {.source = Building::铁矿场, .to = {iron}, .each = 1'000},
    {.source = Building::魔石矿, .to = {masi}, .each = 1'000},
    {.source = Building::煤矿, .to = {carbon}, .each = 1'000},
};

/// Lost under 盗版横行.
constexpr Grant<Building> piratedStorage[] = {
    {.source = Building::塑料厂, .to = {carbon}, .each = 5'000},
    {.source = Building::魔映动画厂, .to = {honor}, .each = 5'000},
    {.source = Building::魔映动画厂, .to = {philosophy}, .each = 5'000, .with = Tech::白学},
};

// Counted by level in buildings(). A row with research adds a further resource to its facility:
// 计算机 at level 4 stores 20,000 science, and 20,000 gold as well after 捆绑安装. 游戏主机 is not listed,
// because its storage also depends on a trial and a temple and is worked out in buildings().
constexpr Grant<Facility> facilityStorage[] = {
    {.source = Facility::计算机, .to = {science}, .each = 5'000},
    {.source = Facility::计算机, .to = {gold}, .each = 5'000, .with = Tech::捆绑安装},
    {.source = Facility::四天王, .to = {mana, power, faith}, .each = 10'000},
    {.source = Facility::互联网, .to = {mana, productivity}, .each = 5'000},
    {.source = Facility::MIB, .to = {honor}, .each = 5'000},
    {.source = Facility::核子加工设施, .to = {radiation}, .each = 10'000},
    {.source = Facility::树形图设计者, .to = {science, productivity}, .each = 20'000},
    {.source = Facility::NERV, .to = {crystal}, .each = 10'000},
    {.source = Facility::空间站, .to = {science, photon}, .each = 5'000},
    {.source = Facility::社交平台, .to = {culture, productivity}, .each = 5'000},
    {.source = Facility::株式会社KC, .to = {mana, kr}, .each = 5'000},
    {.source = Facility::株式会社KC, .to = {soul}, .each = 5'000, .with = Tech::黑暗游戏},
    {.source = Facility::IF力场, .to = {power, science, radiation, photon}, .each = 10'000},
    {.source = Facility::心之怪盗团, .to = {philosophy}, .each = 5'000},
    {.source = Facility::月面矿场, .to = {stone, radiation}, .each = 5'000},
    {.source = Facility::财团B, .to = {gold}, .each = 5'000},
    {.source = Facility::成为小说家吧, .to = {culture, philosophy}, .each = 5'000},
    {.source = Facility::星链卫星, .to = {productivity, honor, photon}, .each = 5'000},
    {.source = Facility::空间望远镜, .to = {science, photon}, .each = 5'000},
    {.source = Facility::NicoNico, .to = {culture, philosophy}, .each = 5'000},
    {.source = Facility::WhiteRoom, .to = {honor, philosophy}, .each = 5'000},
    {.source = Facility::DecaDence, .to = {kr, crystal}, .each = 5'000},
    {.source = Facility::木口直播, .to = {culture, honor, philosophy}, .each = 5'000},
    {.source = Facility::开罗尔网络, .to = {productivity}, .each = 10'000},
};

/// Multiplied by 工程整理精通, and lost under 库存紧张.
constexpr Grant<Project> projectStorage[] = {
    {.source = Project::军事演习, .to = {power}, .each = 10'000},
    {.source = Project::魔族日报, .to = {culture}, .each = 10'000},
    {.source = Project::集装箱, .to = {food, wood, stone, iron, masi}, .each = 10'000},
    {.source = Project::集装箱, .to = {carbon}, .each = 10'000, .with = Tech::收纳技术},
    {.source = Project::研究所, .to = {science}, .each = 10'000},
    {.source = Project::魔经, .to = {faith}, .each = 10'000},
    {.source = Project::魔经, .to = {soul}, .each = 10'000, .with = Tech::自爆开关},
    {.source = Project::魔导协会, .to = {mana}, .each = 10'000},
    {.source = Project::炼金工房, .to = {masi, kr, crystal}, .each = 10'000},
    {.source = Project::农科院, .to = {food}, .each = 10'000},
    {.source = Project::魔联储, .to = {gold}, .each = 10'000},
    {.source = Project::工业园区, .to = {productivity}, .each = 10'000},
    {.source = Project::化工基地, .to = {carbon, kr}, .each = 10'000},
    {.source = Project::市政厅, .to = {honor}, .each = 10'000},
    {.source = Project::反应堆, .to = {radiation}, .each = 10'000},
    {.source = Project::超魔导锅炉, .to = {crystal}, .each = 10'000},
    {.source = Project::粒子发生器, .to = {photon}, .each = 10'000},
    {.source = Project::调停局, .to = {philosophy}, .each = 10'000},
};

/// By the levels owned, in use or not.
constexpr Grant<Policy> policyStorage[] = {
    {.source = Policy::文艺创作, .to = {culture, philosophy}, .each = 5'000, .with = Tech::重小说},
    {.source = Policy::魔石作坊, .to = {masi}, .each = 3'000},
    {.source = Policy::奴隶买卖, .to = {productivity, gold}, .each = 1'000},
    {.source = Policy::雇佣劳工, .to = {productivity}, .each = 2'000},
    {.source = Policy::弗兰肯奖委员会, .to = {honor}, .each = 5'000},
    {.source = Policy::激光加工, .to = {kr, crystal, radiation}, .each = 5'000},
    {.source = Policy::人类补完计划, .to = {soul, honor}, .each = 5'000},
    {.source = Policy::新元素合成, .to = {radiation, photon}, .each = 5'000},
    {.source = Policy::杠精研讨会, .to = {philosophy}, .each = 10'000},
    {.source = Policy::密码编译组, .to = {philosophy, science}, .each = 5'000},
    {.source = Policy::核废料回收, .to = {radiation}, .each = 5'000},
    {.source = Policy::翻译人类文献, .to = {culture}, .each = 5'000},
    {.source = Policy::大促销, .to = {gold, kr}, .each = 5'000},
    {.source = Policy::环境治理, .to = {wood, stone, carbon}, .each = 5'000},
};

/// By the units built, switched on or not.
constexpr Grant<Consumer> consumerStorage[] = {
    {.source = Consumer::工厂, .to = {productivity}, .each = 5'000, .with = Tech::工业链},
    {.source = Consumer::弗兰肯实验室, .to = {science}, .each = 4'000},
    {.source = Consumer::电解室, .to = {radiation}, .each = 5'000, .with = Tech::重水电解},
    {.source = Consumer::精炼厂, .to = {iron, gold, kr, crystal}, .each = 5'000},
    {.source = Consumer::广播电台, .to = {culture, faith}, .each = 5'000},
    {.source = Consumer::油井, .to = {carbon}, .each = 10'000},
    {.source = Consumer::雷达, .to = {kr}, .each = 5'000},
    {.source = Consumer::原子实验室, .to = {radiation, crystal}, .each = 10'000},
    {.source = Consumer::深层钻井, .to = {radiation, kr, carbon}, .each = 5'000},
    {.source = Consumer::粒子对撞机, .to = {honor, photon}, .each = 5'000},
    {.source = Consumer::光学实验室, .to = {science, photon}, .each = 5'000},
    {.source = Consumer::逻辑实验室, .to = {philosophy}, .each = 10'000},
    {.source = Consumer::西比拉系统, .to = {science, philosophy}, .each = 10'000},
};

// A Grant can name a single research, so Note7, which needs two, and EX咖喱棒, which needs progress
// in the duels, are added in artefacts() instead of here.
constexpr Grant<Artefact> artefactStorage[] = {
    {.source = Artefact::主角背包,
     .to = {food, wood, stone, iron, gold, masi, kr, crystal, carbon},
     .each = 20'000,
     .with = Tech::世界大战},
    {.source = Artefact::小薄本,
     .to = {mana, power, science, culture, faith, productivity, soul},
     .each = 20'000,
     .with = Tech::世界大战},
    {.source = Artefact::异界火种, .to = {chakra}, .each = 20'000},
    {.source = Artefact::哈罗, .to = {honor}, .each = 20'000, .with = Tech::魔工智能},
    {.source = Artefact::四魂之玉, .to = {chakra}, .each = 10'000},
    {.source = Artefact::诺基亚6110, .to = {honor}, .each = 10'000, .with = Tech::文艺复兴},
    {.source = Artefact::战术核显卡, .to = {photon}, .each = 10'000, .with = Tech::核显卡},
    {.source = Artefact::伏尼契手稿, .to = {philosophy}, .each = 10'000, .with = Tech::唯心主义},
    {.source = Artefact::周刊少年Vesk, .to = {philosophy}, .each = 10'000, .with = Tech::有生之年连载},
};

// Needs no research; the level alone counts. 月面基地 and 质量投射器 serve the same seven resources and add
// up: levels 2 and 3 store 100,000 of each.
constexpr Grant<EpicStructure> structureStorage[] = {
    {.source = EpicStructure::运输船, .to = {productivity, photon, philosophy}, .each = 30'000},
    {.source = EpicStructure::黑暗会, .to = {gold, faith}, .each = 20'000},
    {.source = EpicStructure::模拟仓, .to = {science, food, wood, stone}, .each = 20'000},
    {.source = EpicStructure::月面基地, .to = {food, wood, stone, iron, masi, carbon, radiation}, .each = 20'000},
    {.source = EpicStructure::电子界, .to = {culture, kr, philosophy}, .each = 20'000},
    {.source = EpicStructure::质量投射器, .to = {food, wood, stone, iron, masi, carbon, radiation}, .each = 20'000},
};

// Plain levels are used here, without the permission or minimum building level that the temples'
// blessings on single buildings require. Temples for the same resource add up: the three for soul
// at levels 1, 2 and 3 give 60,000.
constexpr Grant<Temple> templeStorage[] = {
    {.source = Temple::肥胖陆行鸟神殿, .to = {food}, .each = 10'000},
    {.source = Temple::美杜莎神殿, .to = {stone}, .each = 10'000},
    {.source = Temple::洛基神殿, .to = {science}, .each = 10'000},
    {.source = Temple::尼德霍格神殿, .to = {masi}, .each = 10'000},
    {.source = Temple::涅普提努神殿, .to = {culture}, .each = 10'000},
    {.source = Temple::阿库娅神殿, .to = {faith}, .each = 10'000},
    {.source = Temple::阿努比斯神殿, .to = {soul}, .each = 10'000},
    {.source = Temple::邪神saber神殿, .to = {honor}, .each = 10'000},
    {.source = Temple::迪奥神殿, .to = {mana}, .each = 10'000},
    {.source = Temple::哥斯拉神殿, .to = {radiation}, .each = 10'000},
    {.source = Temple::拉哈尔神殿, .to = {power}, .each = 10'000},
    {.source = Temple::葛沃兰德神殿, .to = {philosophy}, .each = 10'000},
    {.source = Temple::鬼舞辻无惨神殿, .to = {mana}, .each = 10'000},
    {.source = Temple::两面宿傩神殿, .to = {soul}, .each = 10'000},
    {.source = Temple::德拉克神殿, .to = {honor}, .each = 10'000},
    {.source = Temple::富江神殿, .to = {soul}, .each = 10'000},
    {.source = Temple::白鲸神殿, .to = {food, stone, wood, masi, iron, carbon, crystal}, .each = 10'000},
    {.source = Temple::邪神酱神殿, .to = {masi, crystal}, .each = 10'000},
    {.source = Temple::锅盖头神殿, .to = {faith, gold}, .each = 10'000},
    {.source = Temple::赫鲁库神殿, .to = {power}, .each = 10'000},
};

// Every resource of basicResources and lateResources except chakra stands in exactly one row, so a
// bill level is worth 10,000 to each resource of its group and none is served twice.
constexpr Grant<LongBill> billStorage[] = {
    {.source = LongBill::重视魔法, .to = {mana}, .each = 10'000},
    {.source = LongBill::重视科研, .to = {science}, .each = 10'000},
    {.source = LongBill::重视教育, .to = {culture}, .each = 10'000},
    {.source = LongBill::重视储备, .to = {food, wood, stone, iron}, .each = 10'000},
    {.source = LongBill::重视贸易, .to = {masi, gold, kr}, .each = 10'000},
    {.source = LongBill::重视教义, .to = {faith, soul}, .each = 10'000},
    {.source = LongBill::重视军事, .to = {power}, .each = 10'000},
    {.source = LongBill::重视建设, .to = {productivity, carbon}, .each = 10'000},
    {.source = LongBill::重视新技术, .to = {crystal, radiation, honor}, .each = 10'000},
    {.source = LongBill::重视世界观, .to = {philosophy, photon}, .each = 10'000},
};

// Flat amounts, given once and not by level. They add up: 战略, 黑魔法 and 修复王座 together give power
// 3,000 + 5,000 + 10,000 = 18,000.
void research(const GameDate& g, Amounts& caps) {
  if (g.done(Tech::战略)) caps.add({mana, power}, 3'000);
  if (g.done(Tech::白魔法)) caps.add({mana, science}, 5'000);
  if (g.done(Tech::黑魔法)) caps[power] += 5'000;
  if (g.done(Tech::饰品)) caps.add({mana, science}, 20'000);
  if (g.done(Tech::修复王座)) caps.add({mana, power}, 10'000);
}

// Room for each resource per warehouse level. The best research is tested first and its figure
// replaces the lower ones, so the order of the tests matters: with all three done the result is
// 3,000, not a sum.
Wide warehouseSize(const GameDate& g) {
  if (g.done(Tech::混凝土仓库)) return 3'000;
  if (g.done(Tech::高温炼钢)) return 2'000;
  return g.done(Tech::金属结构) ? 1'000 : 500;
}

void warehouses(const GameDate& g, Amounts& caps) {
  const Wide room = warehouseSize(g) * effectiveLevel(g, Building::仓库);
  // Food, wood and stone are stored from the start; the lines below open the same room to further
  // resources, one research each. Forty effective levels at 3,000 make 120,000 for each resource
  // that is open.
  caps.add({food, wood, stone}, room);
  if (g.done(Tech::建筑学)) caps[masi] += room;
  if (g.done(Tech::金属结构)) caps[iron] += room;
  if (g.done(Tech::碳元素)) caps[carbon] += room;
  // This research works twice: it raises the size in warehouseSize and lets radiation in.
  if (g.done(Tech::混凝土仓库)) caps[radiation] += room;
}

/// For storage, the temple's blessing follows the level of the port and not the ships' own.
void pirates(const GameDate& g, Amounts& caps) {
  // Without a ship nothing counts, neither the project nor the temple. The dens below have no such
  // check.
  if (level(g, Building::海贼船) == 0) return;
  const bool blessed = level(g, Building::港口) >= 30 && g.permitted(Building::海贼船);
  // With 5 ships, project level 3 and temple level 2, a port at 30 gives 2,000 * 10 = 20,000; a
  // port at 29 drops the temple and gives 16,000.
  caps[power] +=
      2'000 * (level(g, Building::海贼船) + level(g, Project::军事演习) + (blessed ? level(g, Temple::利维坦神殿) : 0));
}

/// Counts even before the first den is built.
void cerberusDens(const GameDate& g, Amounts& caps) {
  // The temple's threshold is checked against the dens themselves. With project level 4 and temple
  // level 2, 30 dens store 5,000 * 36 = 180,000 carbon, while 29 store 5,000 * 33 = 165,000.
  const Wide dens = level(g, Building::三头犬巢穴);
  if (g.done(Tech::地狱火))
    caps[carbon] += 5'000 * (dens + level(g, Project::军事演习) + (dens >= 30 ? level(g, Temple::伊芙利特神殿) : 0));
}

void buildings(const GameDate& g, Amounts& caps) {
  caps.add(g, buildingStorage, effectiveLevel);
  // The item type is spelled out because a lambda converts to the function pointer that add
  // expects only when nothing has to be deduced from it. For the same reason it must capture
  // nothing and takes g as its own parameter. A farm at effective level 20 with mastery 2 stores
  // 20 * 3 * 1,000 = 60,000 food.
  caps.add<Building>(g, mineStorage, [](const GameDate& g, Building mine) {
    return product(effectiveLevel(g, mine), 1 + level(g, Mastery::仓管技术精通));
  });
  warehouses(g, caps);
  pirates(g, caps);
  cerberusDens(g, caps);
  caps.add(g, facilityStorage, level);

  // Everything below this line is lost during the trial, so storage that should survive it has to
  // be added above.
  if (g.under(Trial::盗版横行)) return;
  caps.add(g, piratedStorage, effectiveLevel);
  // Temple levels count only beside at least one console: 4 consoles and 2 temple levels give
  // 5,000 * 6 = 30,000 of each, no console gives nothing.
  if (const Wide consoles = level(g, Facility::游戏主机); consoles > 0) {
    caps.add({culture, gold, kr}, 5'000 * (consoles + level(g, Temple::涅普提努神殿)));
  }
}

void colonies(const GameDate& g, Amounts& caps) {
  // Both the garrison research and a first colony are needed; without either, the project bonuses
  // below are skipped too.
  if (!g.done(Tech::驻军) || g.Colony < 1) return;
  const Wide count = colonyLevel(g);
  // Each colony makes use of at most ten levels of a project: 3 colonies with a project at 14
  // count 3 * 10 = 30.
  const auto developed = [&](Project project) { return count * std::min<Wide>(level(g, project), 10); };
  // With 3 colonies and 军事演习 at 14, power gains 15,000 + 30,000 = 45,000.
  caps[power] += 5'000 * count + 1'000 * developed(Project::军事演习);
  caps[culture] += 1'000 * developed(Project::纪念碑);
  if (g.done(Tech::教会)) caps[faith] += 2'000 * developed(Project::魔经);
  if (g.done(Tech::教育部)) caps[science] += 1'000 * developed(Project::研究所);
}

// Project levels as storage counts them. The 1 keeps the plain level when there is no mastery;
// level 3 with mastery 2 counts as 3 * 3 = 9.
Wide tidied(const GameDate& g, Wide projectLevel) { return product(projectLevel, 1 + level(g, Mastery::工程整理精通)); }

void projects(const GameDate& g, Amounts& caps) {
  // Stands before the trial's return, so chakra storage is kept under 库存紧张 while the whole table
  // below is lost. A negative level counts as none.
  caps[chakra] += 10'000 * tidied(g, positive(g.EngineerEX2.level));
  if (g.under(Trial::库存紧张)) return;
  // The lambda applies the mastery to the level, not to the table, so the rows keep the amount for
  // one level without mastery.
  caps.add<Project>(g, projectStorage, [](const GameDate& g, Project project) { return tidied(g, level(g, project)); });
}

void policies(const GameDate& g, Amounts& caps) {
  caps.add(g, policyStorage, owned);
  // Only the trades depend on this research, so the table has to be added before the return.
  if (!g.done(Tech::商队)) return;
  // A trade that is still locked counts as -1.
  const Wide trade = Wide{g.Politics[Policy::建材采购].owned} + g.Politics[Policy::魔石采购].owned;
  // The raw owned fields are read, so a locked trade takes away from the other: -1 and 5 make 4,
  // which is 4,000 of each, and two locked ones lower both caps by 2,000.
  caps.add({gold, culture}, 1'000 * trade);
}

void powerUnits(const GameDate& g, Amounts& caps) {
  caps.add(g, consumerStorage, owned);
  // A plant is a different item type from the consumers, and a table holds just one type, so this
  // rule has its own line. It too counts units built, running or not.
  caps[carbon] += 10'000 * owned(g, Plant::火力发电);
}

void artefacts(const GameDate& g, Amounts& caps) {
  caps.add(g, artefactStorage, level);
  // Two researches are required here, and both must be done before a single level counts.
  if (g.done(Tech::骷髅骑手) && g.done(Tech::自爆开关))
    caps.add({honor, radiation, philosophy, photon}, 20'000 * level(g, Artefact::Note7));
  // Compares positions in the order of duels, so the storage opens at 骑士王 and stays open for later
  // ones.
  if (g.VSNo >= number(Duel::骑士王)) caps.add({power, mana, culture, faith}, 20'000 * level(g, Artefact::EX咖喱棒));
}

void chakraTraining(const GameDate& g, Amounts& caps) {
  // Trained levels can be below zero, and positive() keeps such a level from lowering the cap.
  for (const Resource resource : ordinaryResources()) caps[resource] += 10'000 * positive(g.chakraBuff2[resource]);
  // The two levels are cut off at zero separately, so a negative one does not eat into the other:
  // -1 and 3 give 30,000 and not 20,000.
  caps[chakra] += 10'000 * (positive(g.chakraCapLevel()) + positive(g.DragonBallChakra));
  caps[mana] += 1'000 * level(g, Mastery::爆裂魔法精通);
  caps[honor] += 1'000 * level(g, Mastery::嘴炮精通);
  // The same mastery serves a second resource after this research; the honor above is kept, not
  // exchanged.
  if (g.done(Tech::嘴遁)) caps[philosophy] += 1'000 * level(g, Mastery::嘴炮精通);
  // The two levels multiply, so either at 0 gives nothing: 4 and 5 give 1,000 * 20 = 20,000.
  caps[chakra] += 1'000 * product(level(g, Mastery::祭祀精通), g.MaTempleHighLv.elements[0]);
}

void publicLand(const GameDate& g, Amounts& caps) {
  const Wide room = 20'000 * positive(g.publicLand());
  // Power gets double room: 3 units of land add 60,000 to the other resources and 120,000 to
  // power.
  for (const Resource resource : ordinaryResources()) caps[resource] += resource == power ? 2 * room : room;
}

}  // namespace

void updateCaps(const GameDate& g, Economy& economy) {
  // The sums are built in Wide, and each step only reads the state and adds to them. The steps do
  // not depend on each other's results, so their order does not change the caps.
  Amounts caps;
  research(g, caps);
  buildings(g, caps);
  colonies(g, caps);
  projects(g, caps);
  policies(g, caps);
  powerUnits(g, caps);
  artefacts(g, caps);
  // These three tables need no special case and are passed with level directly; the item type of
  // each table selects the matching overload.
  caps.add(g, structureStorage, level);
  caps.add(g, templeStorage, level);
  caps.add(g, billStorage, level);
  chakraTraining(g, caps);
  publicLand(g, caps);

  // The perk replaces the base instead of adding to it.
  Wide base = 2'000;
  // Outside 1 to 100 the base of 2,000 stays, and the chakra bonus inside this block is not given
  // either.
  if (const Wide logistics = level(g, Perk::物资管理); logistics >= 1 && logistics <= 100) {
    const Wide step = 10'000 + 1'000 * level(g, Mastery::谋划精通);
    // With logistics 5 and mastery 3, a step is 13,000 and the base becomes 65,000.
    base = logistics * step;
    // Uses the same step: 谋略 at 4 adds 4 * 13,000 = 52,000 chakra. It has to run before the loop
    // below, which copies the sums out.
    caps[chakra] += product(step, level(g, Perk::谋略));
  }

  for (const Resource resource : all<Resource>()) {
    // LimitPlus leaves the base out, Limit includes it. Both are saturated from the full Wide sum,
    // so a clipped LimitPlus does not distort Limit.
    economy.LimitPlus[resource] = saturate(caps[resource]);
    economy.Limit[resource] = saturate(base + caps[resource]);
  }
}

// The 10,000 repeats the amount that every row of projectStorage carries, so the two must be
// changed together. With mastery 2 the result is 10,000 * 3 = 30,000.
Wide storagePerProjectLevel(const GameDate& g) { return 10'000 * tidied(g, 1); }

}  // namespace kelvoran
