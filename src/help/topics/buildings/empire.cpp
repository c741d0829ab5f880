/*
 * Composes the help pages of one group of buildings. Each page function takes the record and the
 * building's level and returns a Page with a purchase line per tier, effect texts, and sometimes a
 * note, a quip or a picture. Where projects or temples raise the effect, the function adds their
 * levels to the building's own and hands the sum to total(). The functions are reached through the
 * table at the end, which empireEntries() gives out; they read the record and change nothing.
 */
#include "help/topics/buildings/wording.h"

namespace kelvoran::wording {
namespace {

// Empty until the pact has a level. At level 3 the sentence speaks of 6 extra upkeep per building
// level and 3 more on the cap: twice the level for the cost, once for the gain. The caller names
// the upkeep because the pages charge different resources, power or food.
std::string pactNote(const GameDate& g, LongBill pact, Resource upkeep) {
  const Wide level = g.ParliamentLvLong[pact];
  return when(level > 0, "\n由于议案.", nameOf(pact), "的效果，每级额外消耗", 2 * level, nameOf(upkeep), "，提升",
              level, "级万魔殿合计等级上限");
}

Page serverRoom(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "服务器机房",
      .tiers = {{"[文化]和生产力，升级服务器机房，",
                 "每级消耗2W电力，出产1文化、生产力、演算力，提升5000文化、生产力、黄金、氪金上限"},
                {"[文化]和氪金，升级服务器机房，"},
                {"[食物]和[光子]，升级服务器机房，"},
                {"[生产力]和哲学，升级服务器机房，"}},
  };
}

Page nightParade(const GameDate& g, Wide level) {
  // An unbuilt parade leaves the temple at 0, so its name drops out of the sentence, and the level
  // check below drops the sum as well. With level 10, temple 3 and 军事演习 5 the text names both
  // sources and shows the total of 18.
  const Wide temple = level > 0 ? builtLevel(g, Temple::九尾狐神殿) : 0;
  const std::string effect =
      cat("每级生产2战力、1演算力，提升5000战力、信仰上限，每一级军事演习", when(temple > 0, "和九尾狐神殿"),
          "额外提升一级百鬼夜行的效果", when(level > 0, total(level + builtLevel(g, Project::军事演习) + temple)));
  // Ends in a comma because it runs straight on into the name in the subject; it also closes the
  // purchase lines.
  const std::string nature = "由大量妖怪集结而成的组织，";
  return {
      .subject = nature + "百鬼夜行",
      .tiers = {{"[战力]和魔石，升级百鬼夜行，" + nature, effect},
                {"[灵魂]和魔水晶，升级百鬼夜行，" + nature},
                {"[战力]和信仰，升级百鬼夜行，" + nature}},
      .picture = 17,
  };
}

Page refuge(const GameDate& g, Wide level) {
  // The sum appears only once a refuge stands: level 10 with 集装箱 4 gives 14, while level 0 leaves
  // the rule alone.
  const std::string effect =
      cat("每级提升10000食物、木材、石材、铁、魔石、碳素上限，每一级集装箱额外提升一级避难所的效果",
          when(level > 0, total(level + builtLevel(g, Project::集装箱))));
  // Kept apart from the effect so that only the second tier carries it; the leading line break
  // sets it under the effect.
  const std::string relief =
      "\n如果启用了难民援助政策，则会每级消耗3食物，减轻1难民援助的黄金消耗（可以低于150，但不计算集装箱的等级）";
  return {
      .subject = "避难所",
      .tiers = {{"[铁]和生产力，升级避难所，", effect},
                {"[食物]和木材，升级避难所，", effect + relief},
                {"[铁]和生产力，升级避难所，"}},
  };
}

Page obelisk(const GameDate& g, Wide /*level*/) {
  return {
      .subject = "方尖碑，",
      .tiers = {{"[黄金]和灵魂，升级方尖碑，", "每级提升1级万魔殿合计上限上限"},
                {"[石材]和灵魂，升级方尖碑，", "每级提升1级万魔殿合计上限，3000信仰上限"}},
      .note = pactNote(g, LongBill::女武神契约, power),
  };
}

Page wolfTribe(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "狼人部落",
      .tiers = {{"{食物}和魔石，升级狼人部落，", "每级生产2魔力和战力，提升5000魔力战力上限"},
                {"{魔石}和魔水晶，升级狼人部落，"},
                {"{魔力}和魔石，升级狼人部落，"}},
      .picture = 9,
      .nightPicture = 10,
  };
}

Page dimensionBase(const GameDate& /*g*/, Wide /*level*/) {
  const std::string purchase = "{木材}、石材、铁，升级次元基地，";
  return {
      .subject = "次元基地",
      .tiers = {{purchase, "每级生产1演算力，减轻1%位面斥力带来的影响"}, {purchase}},
  };
}

Page seabedMine(const GameDate& g, Wide level) {
  // No level check here: total() gets the sum at any level, level 6 with 化工基地 4 giving 10.
  const std::string effect = cat("每级生产1碳素、魔水晶、放射素，每一级化工基地额外提升一级海底矿场的效果",
                                 total(level + builtLevel(g, Project::化工基地)));
  return {
      .subject = "海底矿场",
      .tiers = {{"{生产力}和铁，升级海底矿场，", effect}, {"{铁}和黄金，升级海底矿场，"}},
  };
}

Page snackFactory(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "零食厂",
      .tiers = {{"{食物}和木材，升级零食厂，", "每级生产1食物和黄金，提升5000战力和食物上限"},
                {"{食物}和木材，升级零食厂，"},
                {"{食物}和铁，升级零食厂，"}},
      .secondLine = "不吃饱哪有力气减肥？",
  };
}

Page arena(const GameDate& /*g*/, Wide /*level*/) {
  const std::string purpose = "让人类互相厮杀，以供贵族观赏，";
  const std::string effect = "每级生产1荣誉，提升5000战力和荣誉上限";
  return {
      .subject = "斗技场",
      .tiers = {{"{战力}和石材，升级斗技场，", purpose + effect},
                {"{荣誉}和石材，升级斗技场，", cat(purpose, "也可以举办体育赛事，", effect)},
                {"{战力}和荣誉，升级斗技场，"}},
      .secondLine = "偶尔会有临时报名的强大旅行者，一过来就打了几百场赚取赏金，导致斗技场亏损",
  };
}

Page casino(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "博弈场",
      .tiers = {{"[信仰]和黄金，升级博弈场，", "进行高风险的金融娱乐活动，每级生产2黄金，提升5000黄金上限"},
                {"[文化]和黄金，升级博弈场，"},
                {"[食物]和黄金，升级博弈场，"}},
      .secondLine = "看上去规则很公平，但其实对运营方比较有利",
  };
}

Page prinnyCamp(const GameDate& g, Wide level) {
  const std::string yield = "培养普利尼作为廉价劳工，每级出产1生产力";
  // Shared tail of two tiers. The second slips 战力 in between yield and tail, which is why the tail
  // begins with its own comma. The temple does not count before the camp is built: with temple 3,
  // level 0 gives 0 and level 12 gives 15.
  const std::string rest = cat("，提升5000灵魂和生产力上限，每一级拉哈尔神殿额外提升一级普利尼教育营的效果",
                               total(level > 0 ? level + g.MaTempleLv[Temple::拉哈尔神殿] : 0));
  return {
      .subject = "普利尼教育营",
      .tiers = {{"[食物]和灵魂，升级普利尼教育营，", yield + rest},
                {"[碳素]和灵魂，升级普利尼教育营，", cat(yield, "、战力", rest)},
                {"[战力]和灵魂，升级普利尼教育营，"}},
      .secondLine = "普利尼守则第一条：说话结尾要加「斯」",
      .picture = 19,
  };
}

Page ninjaVillage(const GameDate& g, Wide level) {
  // Temple levels count only on top of a built village: 8 and 2 give 10, whereas a level of 0 goes
  // through unchanged.
  const std::string effect =
      cat("谍报、暗杀类工作的训练机构，每级生产2信仰，1演算力，每一级九尾狐神殿额外提升一级忍者村的效果",
          total(level > 0 ? level + g.MaTempleLv[Temple::九尾狐神殿] : level));
  return {
      .subject = "忍者村是",
      .tiers = {{"[木材]和魔石，升级忍者村，", effect}, {"[战力]和信仰，升级忍者村，"}, {"[铁]和信仰，升级忍者村，"}},
      .secondLine = "潜入被发现时，把发现自己的人类都干掉，也视为潜入成功",
      .picture = 18,
  };
}

Page heavyIndustry(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "魔科重工",
      .tiers = {{"[铁]和氪金，升级魔科重工，", "每级消耗3W电力，生产2氪金，提升20000铁、生产力上限"},
                {"[生产力]和铁，升级魔科重工，"}},
  };
}

Page oddJobs(const GameDate& g, Wide level) {
  const std::string effect =
      cat("从完成暑假作业到拯救世界的委托都能受理的机构，甚至不管委托者是魔族还是人类或是外星生物\n",
          "每级生产1魔力、战力、科学、文化、信仰、生产力、灵魂，每一级调停局额外提升一级万事屋的效果",
          total(level + projectLevel(g, Project::调停局)));
  return {
      .subject = "万事屋是",
      .tiers = {{"[魔水晶]和荣誉，升级万事屋，", effect}},
  };
}

Page garden(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "植物园是",
      .tiers = {{"[木材]和灵魂，升级植物园，", "培养危险植物的场所，每级生产1魔力、木材、灵魂，提升10000木材上限"},
                {"[木材]和石材，升级植物园，"},
                {"[食物]和木材，升级植物园，",
                 "培养危险植物的场所，每级生产1魔力、食物、木材、灵魂，提升10000食物和木材上限"}},
      .secondLine = "似乎培养的植物与不死族的关系不太好",
  };
}

Page reincarnationOffice(const GameDate& g, Wide /*level*/) {
  // The bill doubles both sides, as the relief is derived from the cost: 1 soul for 2%, or 2 souls
  // for 4%. A change to this number moves both figures in the text.
  const int souls = g.ParliamentLvShort[ShortBill::异世界大流行] > 0 ? 2 : 1;
  return {
      .subject = "转生管理局是",
      .tiers = {{"[魔石]和灵魂，升级转生管理局，",
                 cat("分配转生者所属种族的机构，每级消耗", souls, "灵魂，减轻", 2 * souls, "%位面斥力的影响\n")}},
  };
}

Page estateAgency(const GameDate& /*g*/, Wide /*level*/) {
  const std::string purchase = "[生产力]和荣誉，升级RPG不动产，";
  const std::string effect =
      "全称是Rent Plan Guide for you，为各种种族提供房产中介的组织，"
      "每级生产2黄金，提升10000黄金上限，减轻2%位面斥力的影响\n";
  return {
      .subject = "RPG不动产",
      .tiers = {{purchase, effect}, {purchase}},
      .secondLine = "魔王城周边房价已突破天际，不建议大体型种族在附近定居",
  };
}

Page valhalla(const GameDate& g, Wide /*level*/) {
  const std::string purchase = "[灵魂]和哲学，升级英灵殿，";
  return {
      .subject = "英灵殿",
      .tiers = {{purchase, "收集战死的灵魂以便回收利用，每级生产2灵魂，提升10000灵魂上限，提升1级万魔殿合计等级上限\n"},
                {purchase}},
      .note = pactNote(g, LongBill::女武神契约, power),
  };
}

Page draskelin(const GameDate& g, Wide level) {
  const std::string effect =
      cat("合理规划生产线的机构，每级出产2生产力，提升10000生产力上限\n每一级超魔导锅炉额外提升一级效果",
          total(level + builtLevel(g, Project::超魔导锅炉)));
  return {
      .tiers = {{"[科学]和生产力，升级Draskelin，", effect}},
      .secondLine = "合理的规划是增产的第一步",
  };
}

Page economicZone(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "魔属经济区",
      .tiers = {{"[黄金]和氪金，升级魔属经济区，",
                 "通过经济等手段控制一个区域\n每级提升3%位面斥力，出产2生产力，并增加1特殊政策.殖民地等级",
                 "通过经济等手段控制一个区域，每级提升3%位面斥力，出产2生产力，并加1特殊政策.殖民地等级"}},
  };
}

Page labyrinth(const GameDate& /*g*/, Wide /*level*/) {
  const std::string purchase = "[石材]、魔水晶，升级拉比林斯城，";
  // The tiers differ only in their yields, the second adding 食物, so the rest of the sentence is
  // written once.
  const auto effect = [](std::string_view yield) {
    return cat("充满机关陷阱的设施，用于存放宝物、机密、危险品\n每级生产1", yield,
               "，提升10000黄金、氪金、魔水晶、放射素上限");
  };
  return {
      .subject = "拉比林斯城是",
      .tiers = {{purchase, effect("灵魂、魔水晶、放射素")}, {purchase, effect("食物、灵魂、魔水晶、放射素")}},
      .picture = 21,
  };
}

// The page sets no subject; the building's name stands in the purchase line.
Page hive(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[魔水晶]、放射素，升级异虫母巢，",
                 "疑似为外星生物的巢穴，是否能算作魔族尚存争议\n每级生产2碳素、放射素，提升10000碳素、放射素上限"}},
      .note = pactNote(g, LongBill::异形神契约, food),
  };
}

Page palRanch(const GameDate& g, Wide /*level*/) {
  return {
      .tiers = {{"[食物]、信仰升级，",
                 "一个奇特生物种群，训练后可以用于各种生产劳作\n每级生产1食物、木材、铁、生产力、电力"}},
      .note = pactNote(g, LongBill::异形神契约, food),
  };
}

// Ties a building to its page function. The functions are local to this file, so a page without a
// row here cannot be reached. Both columns have to be kept in step by hand: a row with the wrong
// function still compiles, since all of them share one signature.
constexpr Entry entries[] = {
    {Building::服务器机房, serverRoom},
    {Building::百鬼夜行, nightParade},
    {Building::避难所, refuge},
    {Building::方尖碑, obelisk},
    {Building::狼人部落, wolfTribe},
    {Building::次元基地, dimensionBase},
    {Building::海底矿场, seabedMine},
    {Building::零食厂, snackFactory},
    {Building::斗技场, arena},
    {Building::博弈场, casino},
    {Building::普利尼教育营, prinnyCamp},
    {Building::忍者村, ninjaVillage},
    {Building::魔科重工, heavyIndustry},
    {Building::万事屋, oddJobs},
    {Building::植物园, garden},
    {Building::转生管理局, reincarnationOffice},
    {Building::RPG不动产, estateAgency},
    {Building::英灵殿, valhalla},
    {Building::Draskelin, draskelin},
    {Building::魔属经济区, economicZone},
    {Building::拉比林斯城, labyrinth},
    {Building::异虫母巢, hive},
    {Building::帕鲁世界, palRanch},
};

}  // namespace

// The span points at a constant with static storage, so it stays valid after the call.
std::span<const Entry> empireEntries() { return entries; }

}  // namespace kelvoran::wording
