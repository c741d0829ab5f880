/*
 * Works out the levels and strengths that the economy's rules calculate with, from the stored
 * record, its techs and its tarot cards. For buildings, three private tables give the additions
 * from projects, temples and bills, and effectiveLevel sums them on top of the building's own
 * level. The other functions apply cards, thresholds and multipliers to facilities and kings'
 * skills. Nothing is cached or written, so each call reflects the record as it stands.
 */
#include "core/economy/levels.h"

#include "realm/kings.h"

namespace kelvoran {
// The definitions have to stand in the same inline namespace as their declarations. Placed
// directly in kelvoran they would be separate functions, and calls to them would be ambiguous.
inline namespace levels {
namespace {

constexpr Wide uprightKingBonus = 10;

// The addition to a building's level, not the resulting level. Terms read through storedLevel are
// -1 while their project is locked, so the sum can be negative: 灯塔 at level 5 with 脚手架 locked
// counts as 4. Replacing storedLevel by level would remove that penalty.
Wide projectBonus(const GameDate& g, Building building) {
  switch (building) {
    case Building::蝙蝠: return g.done(Tech::吸血鬼领主) ? storedLevel(g, Project::军事演习) : 0;
    // The tech gates only the first term. The parentheses are needed because the conditional binds
    // more loosely than the plus, which would otherwise draw the second term into the other
    // branch.
    case Building::魔女: return (g.done(Tech::玻璃) ? level(g, Project::研究所) : 0) + level(g, Project::魔导协会);
    case Building::仓库:
      return (g.done(Tech::高层仓库) ? level(g, Project::脚手架) : 0) +
             (g.done(Tech::高温炼钢) ? storedLevel(g, Project::集装箱) : 0);
    case Building::军营:
    case Building::墓地: return g.done(Tech::纪念烈士) ? storedLevel(g, Project::纪念碑) : 0;
    case Building::猿猴: return g.done(Tech::山体改造) ? storedLevel(g, Project::脚手架) : 0;
    case Building::树妖: return level(g, Project::魔导协会) + level(g, Project::农科院);
    case Building::矿爬虫:
    case Building::火山矿场: return g.done(Tech::矿物提纯) ? level(g, Project::炼金工房) : 0;
    case Building::武器库: return g.done(Tech::氪金武器) ? level(g, Project::军事演习) : 0;
    case Building::图书馆: return g.done(Tech::报纸) ? level(g, Project::魔族日报) : 0;
    case Building::舞踏馆: return g.done(Tech::歌剧) ? storedLevel(g, Project::魔族日报) : 0;
    case Building::乌鸦:
      return (g.done(Tech::玻璃) ? level(g, Project::研究所) : 0) +
             (g.done(Tech::矿物提纯) ? level(g, Project::炼金工房) : 0);
    case Building::无头骑士: return g.done(Tech::铁骑队) ? level(g, Project::军事演习) : 0;
    case Building::港口: return g.done(Tech::集装箱码头) ? level(g, Project::集装箱) : 0;
    case Building::灯塔:
    case Building::时计塔: return storedLevel(g, Project::脚手架);
    case Building::渔场: return level(g, Project::军事演习) + storedLevel(g, Project::农科院);
    case Building::海贼船:
    case Building::百鬼夜行: return level(g, Project::军事演习);
    case Building::市场: return (g.done(Tech::商店街) ? level(g, Project::集装箱) : 0) + level(g, Project::魔联储);
    case Building::宝物库: return (g.done(Tech::玻璃) ? level(g, Project::研究所) : 0) + level(g, Project::魔联储);
    case Building::学校: return g.done(Tech::教育协会) ? level(g, Project::魔族日报) : 0;
    case Building::住宅区: return g.done(Tech::公寓楼) ? level(g, Project::魔族日报) + level(g, Project::纪念碑) : 0;
    case Building::工地: return g.done(Tech::起重机) ? level(g, Project::工业园区) : 0;
    case Building::黄金国: return g.done(Tech::天方夜谭) ? level(g, Project::纪念碑) : 0;
    case Building::招魂塔: return storedLevel(g, Project::脚手架) + level(g, Project::魔导协会);
    case Building::驿站:
    case Building::避难所: return level(g, Project::集装箱);
    // The stored level is used as it is here, whereas 镜之城 reads the same field with negative
    // values cut to 0.
    case Building::金字塔: return g.done(Tech::法老诅咒) ? g.EngineerEX1.level : 0;
    case Building::银行: return storedLevel(g, Project::魔联储);
    case Building::魔教堂: return g.done(Tech::魔神像) ? storedLevel(g, Project::魔经) : 0;
    case Building::冒险者工会: return level(g, Project::魔族日报);
    case Building::天文台: return level(g, Project::研究所);
    case Building::考古站: return g.done(Tech::科考站) ? level(g, Project::炼金工房) : 0;
    case Building::祭坛: return level(g, Project::魔经);
    case Building::人偶: return level(g, Project::军事演习) + level(g, Project::魔导协会);
    case Building::三头犬巢穴: return storedLevel(g, Project::军事演习);
    case Building::冷藏库: return g.done(Tech::应急食品) ? level(g, Project::农科院) : 0;
    case Building::魔神社: return level(g, Project::纪念碑);
    case Building::生化实验室: return level(g, Project::魔导协会);
    case Building::电子厂:
    case Building::塑料厂: return level(g, Project::工业园区);
    case Building::镜之城: return g.done(Tech::灾祸之箱) ? positive(g.EngineerEX1.level) : 0;
    case Building::兽人部落: return g.done(Tech::巴风特) ? storedLevel(g, Project::纪念碑) : 0;
    case Building::海底矿场: return level(g, Project::化工基地);
    case Building::万事屋: return storedLevel(g, Project::调停局);
    case Building::Draskelin: return storedLevel(g, Project::超魔导锅炉);
    case Building::农场: return level(g, Project::农科院);
    default: return 0;
  }
}

Wide templeBonus(const GameDate& g, Building building) {
  // The thresholds look at the building's own level, without any additions: at level 29 a temple
  // that asks for 30 gives nothing, however much the projects add.
  const bool fullyGrown = g.level(building) >= 30;
  const bool expanded = fullyGrown && g.permitted(building);
  switch (building) {
    case Building::哥布林: return g.permitted(building) ? level(g, Temple::利姆鲁神殿) : 0;
    case Building::墓地:
    // Both buildings depend on the permission of 墓地, so 地下墓穴 gains nothing while that is not
    // permitted.
    case Building::地下墓穴: return g.permitted(Building::墓地) ? level(g, Temple::安兹乌尔恭神殿) : 0;
    case Building::图书馆: return expanded ? level(g, Temple::洛基神殿) : 0;
    case Building::港口:
    case Building::海贼船: return expanded ? level(g, Temple::利维坦神殿) : 0;
    case Building::龙之溪谷: return fullyGrown ? level(g, Temple::尼德霍格神殿) : 0;
    case Building::金字塔: return fullyGrown ? level(g, Temple::阿努比斯神殿) : 0;
    case Building::魔教堂:
    case Building::祭坛: return fullyGrown ? level(g, Temple::萨塔妮亚神殿) : 0;
    case Building::火山矿场:
    case Building::三头犬巢穴: return fullyGrown ? level(g, Temple::伊芙利特神殿) : 0;
    case Building::魔神社: return fullyGrown ? level(g, Temple::两面宿傩神殿) : 0;
    case Building::塑料厂: return fullyGrown ? level(g, Temple::邪神saber神殿) : 0;
    case Building::蛇妖: return g.level(building) >= 20 ? level(g, Temple::美杜莎神殿) : 0;
    case Building::百鬼夜行:
    case Building::忍者村: return level(g, Temple::九尾狐神殿);
    case Building::普利尼教育营: return level(g, Temple::拉哈尔神殿);
    default: return 0;
  }
}

Wide billBonus(const GameDate& g, Building building) {
  switch (building) {
    case Building::史莱姆: return level(g, ShortBill::史命贵运动);
    // The institute only has to exist, at level 1 or more; the size of the addition is the level
    // of the bill.
    case Building::魔女: return g.done(Tech::玻璃) && level(g, Project::研究所) > 0 ? level(g, ShortBill::魔女之夜) : 0;
    default: return 0;
  }
}

}  // namespace

Wide effectiveLevel(const GameDate& g, Building building) {
  const Wide own = level(g, building);
  // The additions count only on top of a built level; at 0 even large projects and temples give
  // nothing.
  return own > 0 ? own + projectBonus(g, building) + templeBonus(g, building) + billBonus(g, building) : 0;
}

// Leaves out temples and bills. Since a locked project may count as -1, an unbuilt building can
// come out below zero, which callers must allow for.
Wide levelWithProjects(const GameDate& g, Building building) { return level(g, building) + projectBonus(g, building); }

Wide levelUnderCard(const GameDate& g, Facility facility) {
  const Wide own = level(g, facility);
  const auto under = [&](Card card, Wide mostDoubled) {
    // An upright card doubles the level, but the extra part stops at mostDoubled. With a limit of
    // 50, level 20 becomes 40 and level 70 becomes 120; a reversed card gives 0 at any level.
    return g.reversed(card) ? 0 : own + (g.upright(card) ? std::min(own, mostDoubled) : 0);
  };
  switch (facility) {
    case Facility::MIB: return under(Card::隐者, 50);
    case Facility::空间站: return under(Card::星, 50);
    case Facility::Channel2: return under(Card::命运之轮, 30);
    // Facilities without a card of their own keep their plain level.
    default: return own;
  }
}

Wide networkTraffic(const GameDate& g, Facility network) {
  // The 1 keeps the plain level when the bill is absent; a bill at level 2 triples it.
  return product(level(g, network), 1 + level(g, ShortBill::互联网协议));
}

// From four on the whole level counts, not just the part above the threshold: 3 gives 0 and 4
// gives 4.
Wide workingSatellites(const GameDate& g) { return level(g, Facility::GPS导航) >= 4 ? level(g, Facility::GPS导航) : 0; }

Wide cookedBooks(const GameDate& g) { return g.done(Tech::形式主义) ? level(g, Mastery::做假账精通) : 0; }

bool skillWorks(const GameDate& g, KingSkill skill) {
  // The card is found through the king who holds the skill, so one reversed card stops all skills
  // of that king.
  return level(g, skill) > 0 && !g.reversed(cardOf(kingOf(skill)));
}

Wide kingStrength(const GameDate& g, King king) {
  // A reversed card is not considered here; skillYield gets that from skillWorks.
  return g.SitennouLv[king] + (g.upright(cardOf(king)) ? uprightKingBonus : 0);
}

Wide skillYield(const GameDate& g, KingSkill skill) {
  // A skill at 3 under a king at 12 yields 36, or 3 * (12 + 10) = 66 while the card is upright.
  return skillWorks(g, skill) ? product(level(g, skill), kingStrength(g, kingOf(skill))) : 0;
}

Wide reportYield(const GameDate& g, KingSkill report) {
  const Wide book = level(g, Artefact::恶魔之书);
  // Without the book the result is 0 even under an upright card, which would otherwise still give
  // its ten. The skill's own level matters only as learnt or not: book 5 gives 5, or 15 with the
  // card upright.
  if (book == 0 || !skillWorks(g, report)) return 0;
  return book + (g.upright(cardOf(kingOf(report))) ? uprightKingBonus : 0);
}

bool fusionRuns(const GameDate& g) {
  const Wide plants = inUse(g, Plant::核聚变发电);
  // One missing partner stops all fusion plants, not just the one without it: 3 of them with 3
  // fission plants and 2 coils do not run. With no fusion plants in use the answer is true.
  return inUse(g, Plant::核裂变发电) >= plants && inUse(g, Consumer::超导磁线圈) >= plants;
}

}  // namespace levels
}  // namespace kelvoran
