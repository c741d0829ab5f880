/*
 * Composes building help pages whose wording follows the record: finished research, projects and
 * temples decide which clauses appear and how large the effective level is. Many page functions
 * first prepare shared fragments, such as a yield, a storage clause and a bonus ending in total(),
 * then join them differently per tier, so the punctuation at the seams belongs to the fragments.
 * Texts for a building not yet built leave the sum out. The functions are found through the table
 * at the end, handed out by kingdomEntries().
 */
#include "help/topics/buildings/wording.h"

namespace kelvoran::wording {
namespace {

// Shared by 魔教堂, 祭坛 and 魔神社. Only the research is checked, not the level, so at level 0 the
// sentence is still composed, with 0 in it.
std::string pantheismNote(const GameDate& g, Wide level) {
  return when(g.done(Tech::泛神论), "\n由于科学.泛神论的影响，额外提升", level, "万魔殿合计上限");
}

// The building is passed in so that the note can name it; 塑料厂 and 魔映动画厂 share the text.
std::string piracyNote(const GameDate& g, Building building) {
  return when(g.under(Trial::盗版横行), "\n由于挑战组件.盗版横行的效果，", nameOf(building), "收益变成0");
}

Page pyramid(const GameDate& g, Wide level) {
  const std::string storage = "，并提高5000魔力战力上限，2000魔石、黄金、氪金上限";
  // The box counts only after 法老诅咒, the temple only from level 30. With box 4 and temple 2, level
  // 29 gives 33 and level 30 gives 36; without the research they give 29 and 32.
  const Wide box = g.done(Tech::法老诅咒) ? g.EngineerEX1.level : 0;
  const std::string sum = total(level + box + (level >= 30 ? builtLevel(g, Temple::阿努比斯神殿) : 0));
  // Captures by reference, which holds because it is called only before pyramid returns. Both
  // texts carry the same sum and differ only in the sources they name.
  const auto raisedBy = [&](std::string_view sources) {
    return cat("每级每秒生产2战力1信仰，每5级生产1魔水晶", storage, "，每一级", sources, "额外提升一级金字塔的效果",
               sum);
  };
  return {
      .subject = "金字塔",
      .unbuilt = {"{灵魂}、{生产力}、{石材}，建设金字塔，"},
      .tiers = {{"{灵魂}、{生产力}，{石材}，升级金字塔，", "每级每秒生产2战力" + storage},
                {"[灵魂]、[生产力]，升级金字塔，", "每级每秒生产2战力1信仰" + storage},
                {"[灵魂]和石材，升级金字塔，", raisedBy("潘多拉魔盒"), raisedBy("潘多拉魔盒和阿努比斯神殿")},
                {"[荣誉]和石材，升级金字塔，"}},
  };
}

Page church(const GameDate& g, Wide level) {
  const std::string effect = "每级每秒生产1信仰，并提高3000信仰上限";
  const Wide temple = builtLevel(g, Temple::萨塔妮亚神殿);
  // Begins with the verb so that the names of the sources can be set before it: 魔经 alone, or 魔经
  // and the temple. The sum counts the temple in either case: level 20, 魔经 5 and temple 2 give 27.
  const std::string bonus = cat("能提升一级魔教堂的效果", total(level + projectLevel(g, Project::魔经) + temple));
  const std::string raised = cat(effect, "，每一级魔经", bonus);
  return {
      .subject = "魔教堂",
      .unbuilt = {"{魔力}和文化，建设魔教堂，"},
      .tiers = {{"{魔力}和文化，升级魔教堂，", effect},
                {"[石材]和魔石，升级魔教堂，", raised},
                {"[信仰]和魔石，升级魔教堂，", raised,
                 cat(effect, "，每一级魔经", when(temple > 0, "和萨塔妮亚神殿都"), bonus)},
                {"[信仰]和魔石，升级魔教堂，"}},
      .note = pantheismNote(g, level),
  };
}

Page adventurersGuild(const GameDate& g, Wide level) {
  const std::string yield = "将委托分配给冒险者赚取中介费，每级每秒赚取1黄金，";
  const std::string bonus = "每一级魔族日报都会提升一级冒险者工会的效果";
  const std::string sum = total(level + builtLevel(g, Project::魔族日报));
  // plain and learned differ by one clause, 1 演算力 for every 10 levels. The two middle tiers hold
  // both, learned first and plain after it.
  const std::string plain = cat(yield, bonus, sum);
  const std::string learned = cat(yield, "每10级生产1演算力，", bonus, sum);
  return {
      .subject = "冒险者工会",
      .unbuilt = {"{文化}和木材，建设冒险者工会，", yield + bonus},
      .tiers = {{"[文化]和木材，升级冒险者工会，", plain},
                {"[信仰]和灵魂，升级冒险者工会，", learned, plain},
                {"[战力]和文化，升级冒险者工会，", learned, plain},
                {"[战力]和文化，升级冒险者工会，"}},
      .secondLine = "我的使魔猫头鹰走丢了，有好心的魔族帮我寻找吗？",
  };
}

Page observatory(const GameDate& g, Wide level) {
  // 恒星观察 changes the storage limits and the yield together, so both read this one flag.
  const bool photons = g.done(Tech::恒星观察);
  const std::string bonus = "，每一级研究所都会提升一级天文台的效果";
  const std::string rest =
      cat("，提升3000科学", when(photons, "、光子"), "上限", bonus, total(level + builtLevel(g, Project::研究所)));
  // Without the 演算力 clause the photons must bring their own 每10级生产; in learned they can hang on to
  // it with a 、 instead.
  const std::string plain = cat(when(photons, "，每10级生产1光子"), rest);
  const std::string learned = cat("，每10级生产1演算力", when(photons, "、光子"), rest);
  return {
      .subject = "天文台",
      .unbuilt = {"{科学}和铁，建设天文台，", "每级每秒生产1科学，提升3000科学上限" + bonus},
      .tiers = {{"[科学]和铁，升级天文台，", "每级每秒生产1科学" + plain},
                {"{铁}和{黄金}，升级天文台，", "每级每秒生产1科学、信仰" + plain},
                {"[文化]和[氪金]，升级天文台，", "每级每秒生产1科学、信仰" + learned,
                 "每级每秒生产1科学和信仰" + learned},
                {"[科学]和光子，升级天文台，"}},
  };
}

Page sewer(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "地下水路",
      .unbuilt = {"{生产力}和石材，建设地下水路，"},
      .tiers = {{"{生产力}和石材，升级地下水路，", "每级每秒生产1生产力，并提高3000生产力上限"},
                {"[生产力]和木材，升级地下水路，", "每级每秒生产1生产力和魔力，并提高3000生产力上限"},
                {"[魔石]和魔水晶，升级地下水路，"},
                {"[石材]和魔水晶，升级地下水路，"}},
  };
}

Page digSite(const GameDate& g, Wide level) {
  const std::string yield = "每级每秒生产1科学和魔石";
  // Opens with its own comma so that it can follow any yield; the first tier leaves it out. Level
  // 10 with 炼金工房 5 gives 15.
  const std::string bonus =
      cat("，每一级炼金工房能额外提升一级考古站的效果", total(level + builtLevel(g, Project::炼金工房)));
  return {
      .subject = "考古站",
      .unbuilt = {"{科学}和{黄金}，建设考古站，"},
      .tiers = {{"{科学}和{黄金}，升级考古站，", yield},
                {"[科学]和[魔石]，升级考古站，", yield + bonus},
                {"[氪金]和放射素，升级考古站，", cat(yield, "，每5级生产1放射素", bonus)},
                {"[木材]和放射素，升级考古站，"}},
  };
}

Page altar(const GameDate& g, Wide level) {
  const std::string plain = "每级每秒生产1信仰，并提高4000信仰和灵魂上限，";
  const std::string learned = "每级每秒生产1信仰，每10级生产1灵魂和演算力，并提高4000信仰和灵魂上限，";
  const std::string bonus = "每一级魔经会额外提升一级祭坛效果";
  // There is no level threshold, unlike the temples of 火山矿场 and 魔神社: level 5, 魔经 4 and temple 2
  // already give 11.
  const Wide temple = builtLevel(g, Temple::萨塔妮亚神殿);
  const std::string sum = total(level + builtLevel(g, Project::魔经) + temple);
  return {
      .subject = "祭坛",
      .unbuilt = {"{魔石}和{灵魂}，建设祭坛，", plain + bonus},
      .tiers = {{"{魔石}和{灵魂}，升级祭坛，", cat(plain, bonus, sum)},
                {"[信仰]和[灵魂]，升级祭坛，", cat(plain, "每20级生产1演算力，", bonus, sum)},
                {"[信仰]和灵魂，升级祭坛，", cat(learned, bonus, sum),
                 cat(learned, "每一级魔经", when(temple > 0, "和萨塔妮亚神殿都"), "会额外提升一级祭坛效果", sum)},
                {"[信仰]和灵魂，升级祭坛，"}},
      .note = pantheismNote(g, level),
  };
}

Page dollWorkshop(const GameDate& g, Wide level) {
  const std::string effect = "每级每秒生产2战力，并提高3000战力上限，";
  const std::string bonus = "每一级军事演习和魔导协会都会额外提升一级人偶工坊效果";
  // Both projects add to the level: 10 with 军事演习 4 and 魔导协会 3 gives 17.
  const std::string sum = total(level + builtLevel(g, Project::军事演习) + builtLevel(g, Project::魔导协会));
  return {
      .subject = "人偶工坊",
      .unbuilt = {"{木材}和{灵魂}，建设人偶工坊，", effect + bonus},
      .tiers = {{"{木材}和{灵魂}，升级人偶工坊，", cat(effect, bonus, sum)},
                {"[木材]和铁，升级人偶工坊，"},
                {"[信仰]和灵魂，升级人偶工坊，", cat(effect, "每10级生产1灵魂和魔水晶，", bonus, sum)}},
      .picture = 14,
  };
}

Page volcanicMine(const GameDate& g, Wide level) {
  // The test is against 0 inclusive, so a project at level 0 already brings the sentence; a
  // negative level does not.
  const bool alchemy = g.done(Tech::矿物提纯) && projectLevel(g, Project::炼金工房) >= 0;
  const Wide temple = level >= 30 ? builtLevel(g, Temple::伊芙利特神殿) : 0;
  // The whole clause vanishes if neither source counts. With 矿物提纯 done, 炼金工房 5 and temple 2, level
  // 30 gives 37; at level 29 the temple drops out of the sum and the sentence, leaving 34.
  const std::string bonus =
      when(alchemy || temple > 0, "，每一级炼金工房", when(temple > 0, "和伊芙利特神殿"), "额外提升一级火山矿场的效果",
           total(level + temple + (alchemy ? builtLevel(g, Project::炼金工房) : 0)));
  // The list passed in must end without punctuation, because 地热能 hangs one more item on it with a
  // 、.
  const auto mines = [&](std::string_view rarities) {
    return cat("每级每秒生产2石材和铁，每5级生产1", rarities, when(g.done(Tech::地热能), "、电能"));
  };
  const std::string storage = "，提升5000生产力上限";
  return {
      .subject = "火山矿场",
      .unbuilt = {"{生产力}和魔石，建设火山矿场，"},
      .tiers = {{"[生产力]和魔石，升级火山矿场，", mines("氪金和魔水晶") + bonus},
                {"[铁]和黄金，升级火山矿场，", cat(mines("氪金、魔水晶、碳素"), storage, bonus)},
                {"[碳素]和氪金，升级火山矿场，", cat(mines("氪金、魔水晶、碳素、放射素"), storage, bonus)}},
      .secondLine = "Player喜欢在岩浆里游泳",
  };
}

Page cerberus(const GameDate& g, Wide level) {
  const std::string plain = "每级每秒生产1战力，每3级生产1灵魂，";
  const std::string enlarged = "每级每秒生产1战力和碳素，提升5000碳素上限，每3级生产1灵魂，";
  const std::string bonus = "每一级军事演习额外提升一级三头犬巢穴的效果";
  // The temple joins at level 30: with 军事演习 6 and temple 1, level 29 gives 35 and level 30 gives
  // 37.
  const std::string sum =
      total(level + projectLevel(g, Project::军事演习) + (level >= 30 ? builtLevel(g, Temple::伊芙利特神殿) : 0));
  return {
      .subject = "三头犬巢穴",
      .unbuilt = {"{魔力}和食物，{魔水晶}，建设三头犬巢穴，", plain + bonus},
      .tiers = {{"{魔力}和食物，{魔水晶}升级三头犬巢穴，", cat(plain, bonus, sum)},
                {"[灵魂]和碳素升级三头犬巢穴，", cat(enlarged, bonus, sum)},
                {"[魔石]和碳素升级三头犬巢穴，", cat(enlarged, bonus, sum),
                 cat(enlarged, "每一级军事演习和伊芙利特神殿额外提升一级三头犬巢穴的效果", sum)}},
  };
}

Page freezer(const GameDate& g, Wide level) {
  const std::string storage = "每级提升5000食物和魔水晶上限";
  // The sentence stands in any case, but 农科院 is counted only after 应急食品: level 15 with 农科院 4 gives
  // 19 with the research and 15 without.
  const std::string bonus = cat("，每一级农科院额外提升一级冷藏库的效果",
                                total(level + (g.done(Tech::应急食品) ? builtLevel(g, Project::农科院) : 0)));
  return {
      .subject = "冷藏库",
      .unbuilt = {"{魔石}和{魔水晶}，建设冷藏库，"},
      .tiers = {{"{魔石}和{魔水晶}升级冷藏库，", storage},
                {"[食物]和铁升级冷藏库，", storage + bonus},
                {"[科学]和[魔水晶]升级冷藏库，", "每级提升5000食物、魔水晶、放射素上限" + bonus},
                {"[铁]和魔石升级冷藏库，", "每级提升5000科学、食物、魔水晶、放射素、光子上限" + bonus}},
  };
}

Page hairyTribe(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "长毛人部落",
      .unbuilt = {"{生产力}和石材，建设长毛人部落，"},
      .tiers = {{"[生产力]和石材，升级长毛人部落，", "每级每秒生产2食物和木材、1生产力"},
                {"[食物]和魔石，升级长毛人部落，", "每级每秒生产2食物和木材、1生产力、魔力"},
                {"[食物]和石材，升级长毛人部落，"}},
      .picture = 24,
  };
}

Page shrine(const GameDate& g, Wide level) {
  // Below level 30 this is 0, which takes the temple out of the sum and out of the sentence
  // together.
  const Wide temple = level >= 30 ? builtLevel(g, Temple::两面宿傩神殿) : 0;
  // Ends on the name 纪念碑 so that the last tier can add the temple's name before the bonus goes on;
  // the other tiers join the bonus directly.
  const std::string rest = "并提升3000文化和信仰上限，每一级纪念碑";
  const std::string bonus = cat("额外提升一级魔神社的效果", total(level + builtLevel(g, Project::纪念碑) + temple));
  const std::string enlarged = "每级每秒生产1文化和信仰，每5级生产1魔水晶和灵魂，" + rest;
  return {
      .subject = "魔神社",
      .tiers = {{"{文化}和{灵魂}，升级魔神社，", cat("每级每秒生产1文化和信仰、", rest, bonus)},
                {"[黄金]和灵魂，升级魔神社，", enlarged + bonus},
                {"[木材]和信仰，升级魔神社，", cat(enlarged, when(temple > 0, "和两面宿傩神殿"), bonus)}},
      .note = pantheismNote(g, level),
  };
}

Page bioLab(const GameDate& g, Wide level) {
  const std::string yield = "每级每秒生产1科学、魔力和灵魂，";
  // Kept apart from the yield because the second tier sets the crystal clause between them. The
  // third tier has wider limits and writes its own.
  const std::string storage = "并提升5000科学、魔力和灵魂上限";
  const std::string bonus =
      cat("，每一级魔导协会额外提升一级生化实验室的效果", total(level + builtLevel(g, Project::魔导协会)));
  return {
      .subject = "生化实验室",
      .tiers = {{"{科学}和{魔水晶}，升级生化实验室，", cat(yield, storage, bonus)},
                {"[科学]和[灵魂]，升级生化实验室，", cat(yield, "每10级生产1魔水晶，", storage, bonus)},
                {"[魔水晶]和放射素，升级生化实验室，",
                 cat(yield, "每10级生产1魔水晶和放射素，并提升5000科学、魔力、灵魂、放射素上限", bonus)}},
  };
}

Page fishery(const GameDate& g, Wide level) {
  // The 电鳗 clause brings its own comma, so the sentence joins up with or without it. Level 10, 农科院
  // 3 and 军事演习 4 give 17.
  const std::string effect =
      cat("渔场除了能养殖食用鱼外，还能培养鱼人战士，每级每秒生产1食物和战力",
          when(g.done(Tech::电鳗), ",每5级生产1W电能"), "，每一级军事演习和农科院额外提升一级渔场的效果",
          total(level + projectLevel(g, Project::农科院) + builtLevel(g, Project::军事演习)));
  return {
      .tiers = {{"[魔力]和食物，升级", effect}, {"[魔力]和铁，升级"}, {"[魔力]和食物，升级"}, {"[魔力]，升级"}},
      .picture = 8,
  };
}

Page bank(const GameDate& g, Wide level) {
  // Three stages: 期货 takes precedence over 贷款 and adds 黄金. With neither, the yield is missing and
  // the text runs from 每级 straight into the storage clause, which is why the comma belongs to the
  // yield.
  const std::string yield =
      g.done(Tech::期货) ? "每秒生产1文化、生产力和黄金," : when(g.done(Tech::贷款), "每秒生产1文化和生产力,");
  const std::string effect = cat("每级", yield, "提升3000文化、生产力、黄金上限，每一级魔联储额外提升一级银行的效果",
                                 total(level + projectLevel(g, Project::魔联储)));
  return {
      .subject = "银行",
      .tiers = {{"{铁}和{黄金}，升级银行，", effect},
                {"[文化]和黄金，升级银行，"},
                {"[生产力]和黄金，升级银行，"},
                {"[黄金]和氪金，升级银行，"}},
  };
}

Page owlHut(const GameDate& g, Wide level) {
  const std::string effect = "每级生产1演算力，提升5000魔力上限";
  const int box = g.EngineerEX1.level;
  // Needs both the research and a box: level 12 and box 3 give 15. If either is missing, the
  // clause goes together with its sum and the second tier has the same effect text as the first.
  const std::string bonus =
      when(g.done(Tech::千里眼) && box > 0, "，每一级潘多拉魔盒额外提升一级猫头鹰小屋的效果", total(level + box));
  return {
      .subject = "猫头鹰小屋",
      .tiers = {{"[信仰]和木材，升级猫头鹰小屋，", effect},
                {"[荣誉]和{木材}，升级猫头鹰小屋，", effect + bonus},
                {"[木材]和铁，升级猫头鹰小屋，"}},
      .picture = 15,
  };
}

Page electronicsPlant(const GameDate& g, Wide level) {
  const std::string effect =
      cat("每级生产1生产力，提升5000科学和生产力上限，每5级生产1演算力，每一级工业园区额外提升一级电子厂效果",
          total(level + builtLevel(g, Project::工业园区)));
  return {
      .subject = "电子厂",
      .tiers = {{"[科学]和[氪金]，升级电子厂，", effect},
                {"[黄金]和氪金，升级电子厂，"},
                {"[魔石]和黄金，升级电子厂，"}},
  };
}

Page plasticsPlant(const GameDate& g, Wide level) {
  // 工业园区 counts at any level, the temple from 30: with 6 and 2, level 29 gives 35 and level 30
  // gives 38.
  const std::string sum =
      total(level + builtLevel(g, Project::工业园区) + (level >= 30 ? builtLevel(g, Temple::邪神saber神殿) : 0));
  // The caller names the sources, while the sum is the same in every text, whether or not the
  // temple is named.
  const auto effect = [&](std::string_view yield, std::string_view sources) {
    return cat("每级生产", yield, "，提升5000碳素上限，每一级", sources, "额外提升一级塑料厂效果", sum);
  };
  const std::string plain = effect("2碳素", "工业园区");
  return {
      .subject = "塑料厂",
      .tiers = {{"[木材]和铁，升级塑料厂，", plain},
                {"[铁]和碳素，升级塑料厂，"},
                {"[文化]和碳素，升级塑料厂，", plain, effect("2碳素", "工业园区和邪神saber神殿")},
                {"[石材]和碳素，升级塑料厂，", effect("2碳素1文化", "工业园区")}},
      .note = piracyNote(g, Building::塑料厂),
  };
}

Page mirrorCity(const GameDate& g, Wide level) {
  const int box = g.EngineerEX1.level;
  const std::string bonus =
      when(g.done(Tech::灾祸之箱) && box > 0, "，每一级潘多拉魔盒额外提升一级镜之城的效果", total(level + box));
  // The tiers differ in how many levels make a photon: by the text, level 20 yields 4 at one per 5
  // levels and 10 at one per 2.
  const auto photonEvery = [&](int levels) {
    return cat("每级生产1灵魂和魔水晶，提升5000魔力、灵魂、魔水晶、光子上限，每", levels, "级生产1光子", bonus);
  };
  return {
      .subject = "镜之城",
      .tiers = {{"[魔石]和[魔水晶]，升级镜之城，", "每级生产1灵魂和魔水晶，提升5000魔力、灵魂和魔水晶上限" + bonus},
                {"[魔力]和[魔水晶]，升级镜之城，", photonEvery(5)},
                {"[魔石]和魔水晶，升级镜之城，"},
                {"[魔石]和魔水晶，升级镜之城，", photonEvery(2)}},
  };
}

Page orcTribe(const GameDate& g, Wide level) {
  const std::string yield = "每级生产1木材、石材、铁、魔石、生产力";
  // 纪念碑 counts only once 巴风特 is researched, though the sentence is there before: level 10 with 纪念碑
  // 4 gives 14 after it and 10 until then.
  const std::string bonus = cat("，每一级纪念碑额外提升一级兽人部落的效果",
                                total(level + (g.done(Tech::巴风特) ? projectLevel(g, Project::纪念碑) : 0)));
  return {
      .subject = "兽人部落",
      .tiers = {{"[食物]和木材，升级兽人部落，", yield},
                {"[食物]和石材，升级兽人部落，", yield + bonus},
                {"[木材]和石材，升级兽人部落，"}},
  };
}

Page animationStudio(const GameDate& g, Wide /*level*/) {
  // Follows the yield directly, whether that ends in 荣誉 or in 荣誉和铁, so each branch starts with its
  // own punctuation.
  const std::string rest = g.done(Tech::白学) ? "、每10级生产1哲学，提升5000荣誉、哲学上限" : "，提升5000荣誉上限";
  return {
      .subject = "魔映动画厂",
      .tiers = {{"[科学]和文化，升级魔映动画厂，", "每级生产1荣誉" + rest},
                {"[文化]和[荣誉]，升级魔映动画厂，"},
                {"[生产力]和荣誉，升级魔映动画厂，", "每级生产1荣誉和铁" + rest},
                {"[黄金]和荣誉，升级魔映动画厂，"},
                {"[黄金]和荣誉，升级魔映动画厂，"}},
      .note = piracyNote(g, Building::魔映动画厂),
      .secondLine = "魔法哥布林 奇迹ミ☆哥布子\n代表魔界消灭人类（<ゝω・）☆",
  };
}

Page hospital(const GameDate& /*g*/, Wide /*level*/) {
  return {
      .subject = "医科院",
      .tiers = {{"[生产力]和[荣誉]，升级医科院，", "每级生产1荣誉和演算力，提升5000荣誉和放射素上限"},
                {"[黄金]和荣誉，升级医科院，"},
                {"[黄金]和荣誉，升级医科院，"},
                {"[放射素]和荣誉，升级医科院，"}},
      .secondLine = "请患者不要随意死在走廊上",
  };
}

Page snakeNest(const GameDate& g, Wide level) {
  const std::string effect = "每级生产1碳素，每5级生产1魔水晶和灵魂，提升5000灵魂、碳素、魔水晶上限";
  // Equals effect until the temple is built; from then on it adds the bonus, level 10 with temple
  // 3 giving 13.
  const std::string raised =
      effect + when(builtLevel(g, Temple::美杜莎神殿) > 0, "，每一级美杜莎神殿额外提升一级蛇妖巢穴的效果",
                    total(level + builtLevel(g, Temple::美杜莎神殿)));
  return {
      .subject = "蛇妖巢穴",
      .tiers = {{"[食物]和魔石，升级蛇妖巢穴，", "每级生产1碳素，每5级生产1魔水晶，提升5000碳素和魔水晶上限"},
                {"[魔力]和[魔水晶]，升级蛇妖巢穴，", effect, raised},
                {"[魔石]和魔水晶，升级蛇妖巢穴，", effect, raised}},
      .picture = 11,
  };
}

// The keys are not always the names used on the pages: 人偶 leads to 人偶工坊, 猫头鹰 to 猫头鹰小屋 and 蛇妖 to
// 蛇妖巢穴. The row alone decides which function answers for a building, so a new page needs one here.
constexpr Entry entries[] = {
    {Building::金字塔, pyramid},
    {Building::魔教堂, church},
    {Building::冒险者工会, adventurersGuild},
    {Building::天文台, observatory},
    {Building::地下水路, sewer},
    {Building::考古站, digSite},
    {Building::祭坛, altar},
    {Building::人偶, dollWorkshop},
    {Building::火山矿场, volcanicMine},
    {Building::三头犬巢穴, cerberus},
    {Building::冷藏库, freezer},
    {Building::长毛人部落, hairyTribe},
    {Building::魔神社, shrine},
    {Building::生化实验室, bioLab},
    {Building::渔场, fishery},
    {Building::银行, bank},
    {Building::猫头鹰, owlHut},
    {Building::电子厂, electronicsPlant},
    {Building::塑料厂, plasticsPlant},
    {Building::镜之城, mirrorCity},
    {Building::兽人部落, orcTribe},
    {Building::魔映动画厂, animationStudio},
    {Building::医科院, hospital},
    {Building::蛇妖, snakeNest},
};

}  // namespace

// The array has static storage, so the span may outlive the call.
std::span<const Entry> kingdomEntries() { return entries; }

}  // namespace kelvoran::wording
