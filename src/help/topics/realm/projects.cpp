/*
 * Supplies the help topics of the realm's projects. Most of them come from one table of wordings,
 * which a shared function joins with the storage raise, the level limit and the cost rule each
 * time the text is asked for. Two projects whose levels lie outside the Engineer array have
 * functions of their own, and one more topic is fixed text. The caller gets those three first,
 * then the table's topics in table order.
 */
#include "realm/projects.h"

#include "core/economy/caps.h"
#include "help/topics/topics.h"
#include "platform/text.h"
#include "realm/temples.h"

namespace kelvoran {
namespace {

/// A project that raises storage caps has a closing, and its raise per level stands between the two.
struct ProjectText {
  Project id;
  // Runs up to the point where the figure for the raise is inserted. Without a closing it has to
  // lead straight into the cost rule, as for 光刻机, whose raise of computer levels is not a storage
  // cap and is spelt out in the opening.
  std::string_view opening;
  // A function where the list of resources depends on the game, plain text elsewhere. Left out, it
  // has to come out empty, since describe tells the two sorts of project apart by that alone.
  Live<std::string> closing = {};
  const char* secondLine = "";
};

std::vector<ProjectText> projectTexts() {
  return {
      {.id = Project::脚手架,
       .opening =
           "需要消耗木材，建造高层建筑所需要的设施，脚手架等级会根据开发过的科研给于其他建筑增幅效果，部分科研需要脚手架一定等级才能开发，脚手架"},
      {.id = Project::军事演习,
       .opening = "需要消耗战力，使魔王军的战斗能力上升，每一级军事演习增加",
       .closing = "战力上限，并提高部分设施的效果，军事演习"},
      {.id = Project::魔族日报,
       .opening = "需要消耗文化，发行报纸报道魔族之间的新闻，每一级魔族日报增加",
       .closing = "文化上限，并提高部分设施的效果，魔族日报",
       .secondLine = "魔王今日会见哥布林长老，商讨将在海边举行塞壬演唱会一事"},
      {.id = Project::集装箱,
       .opening = "需要消耗铁，制造集装箱存放和运输资源，每一级集装箱增加",
       .closing =
           [](const GameDate& g) {
             // 碳素 joins the list once 收纳技术 is done, so this closing has to be built from the
             // current game.
             return cat("食物 木材 石材 铁 魔石", when(g.done(Tech::收纳技术), " 碳素"),
                        "上限，并提高部分设施的效果，集装箱");
           }},
      {.id = Project::研究所,
       .opening = "需要消耗科学，建造用于科学研究的设施，每一级研究所增加",
       .closing = "科学上限，并提高部分设施的效果，研究所"},
      {.id = Project::纪念碑,
       .opening = "需要消耗石材，建造纪念碑缅怀为消灭人类牺牲的魔族，能提高部分设施的效果，纪念碑"},
      {.id = Project::魔经,
       .opening = "需要消耗灵魂，撰写一系列宗教著作来歌颂魔神一族的伟大，每一级魔经提升",
       .closing =
           [](const GameDate& g) {
             // With 自爆开关 done this reads 信仰、灵魂上限, before that 信仰上限.
             return cat("信仰", when(g.done(Tech::自爆开关), "、灵魂"), "上限，并且能提高部分设施的效果，魔经");
           },
       .secondLine = "魔神说要有暗，于是便有了暗"},
      {.id = Project::魔导协会,
       .opening = "需要消耗魔力，组建一个研究先进魔法的组织，每一级魔导协会提升",
       .closing = "魔力上限，并且能提高部分设施的效果，魔导",
       .secondLine = "魔神说要有暗，于是便有了暗"},
      {.id = Project::炼金工房,
       .opening = "需要消耗魔石，研究元素构成物质的机构，每一级炼金工房提升",
       .closing = "魔石、氪金、魔水晶上限，并且能提高部分设施的效果，炼金工房",
       .secondLine = "水35升、碳20千克、氨4升、石灰1.5千克、磷800克、盐250克、硝石100克、硫磺80克......"},
      {.id = Project::农科院,
       .opening = "需要消耗食物，管控以及研究粮食，每一级农科院提升",
       .closing = "食物上限，并且能提高部分设施的效果，农科院"},
      {.id = Project::魔联储,
       .opening = "需要消耗黄金，发行货币的机构，也可以管控金融，每一级魔联储提升",
       .closing = "黄金上限，并且能提高部分设施的效果，魔联储"},
      {.id = Project::工业园区,
       .opening = "需要消耗生产力，大面积工业核心地区，每一级工业园区提升",
       .closing = "生产力上限，并且能提高部分设施的效果，工业园区"},
      {.id = Project::光刻机,
       .opening =
           "需要消耗氪金，制造芯片的设备，现代化生产必备品，每一级光刻机提升5级计算机等级上限，并且能提高部分设施的效果，光刻机"},
      {.id = Project::化工基地,
       .opening = "需要消耗碳素，生产研发先进的化学品，每一级化工基地提升",
       .closing = "碳素、氪金上限，并且能提高部分设施的效果，化工基地"},
      {.id = Project::市政厅,
       .opening = "需要消耗荣誉，管理城市建设的机构，每一级提升",
       .closing = "荣誉上限，提升10*(政务精通等级+1)的参议院点数，每3级提升1扩建许可和自主建设上限，市政厅"},
      {.id = Project::反应堆,
       .opening = "需要消耗放射素，处理核反应的危险场所，每一级提升",
       .closing = "放射素上限，并且能提高部分设施的效果，反应堆"},
      {.id = Project::超魔导锅炉,
       .opening = "需要消耗魔水晶，将魔水晶转化为化学能源，每一级提升",
       .closing = "魔水晶上限，并且能提高部分设施的效果，超魔导锅炉"},
      {.id = Project::粒子发生器,
       .opening = "需要消耗光子，将光子转化为高能量粒子，每一级提升",
       .closing = "光子上限，并且能提高部分设施的效果，粒子发生器"},
      {.id = Project::调停局,
       .opening = "需要消耗哲学，处理各种纷争，维护世界和平，每一级提升",
       .closing = "哲学上限，调停局"},
  };
}

// Empty up to and including level 4000; from 4001 on it names topProjectLevel. It ends in a comma
// because the cost rule follows it in all three callers.
std::string levelNote(const Progress& progress) {
  return when(progress.level > 4'000, "等级不能超过", topProjectLevel, "级，");
}

std::string describe(const ProjectText& text, const Facts& facts) {
  const GameDate& g = facts.g;
  const std::string closing = text.closing(facts);
  // Without a closing, both the raise and the remark on 库存紧张 drop out: that challenge takes away
  // storage raises, which such a project does not offer.
  const bool stores = !closing.empty();
  return cat(text.opening, when(stores, storagePerProjectLevel(g), closing), levelNote(g.Engineer[text.id]),
             "每级消耗资源是上一级的2倍",
             when(stores && g.under(Trial::库存紧张), "\n由于挑战.库存紧张的效果，不提供资源上限"));
}

// The level comes from EngineerEX1, so this project cannot be a table row, which is looked up by
// id in Engineer. The step for the temple cap is asked of templeCapStep and follows the current
// game.
std::string 潘多拉魔盒(const GameDate& g) {
  return cat(
      "需要消耗任意奇迹素材升级，带给人类灾祸，留给魔族希望的神奇盒子\n1级以上时生产1查克拉（不是每级生产1），2级以上时，提升一级奇迹宝具上限，3级开始，每级使万魔殿合计等级上限+",
      templeCapStep(g),
      "\n潘多拉魔盒不受到工程策划的影响，也不因时之沙而重置（<color=blue>仍需相应科学解锁</color>，提升奇迹上限效果未解锁时也生效），",
      levelNote(g.EngineerEX1), "每级消耗资源是上一级的2倍");
}

// Shares the storage raise with the table's projects, but its level is EngineerEX2 and its cost
// grows by 1.5 per level, not 2, so describe cannot serve it.
std::string 精神时间屋(const GameDate& g) {
  return cat(
      "需要消耗查克拉升级，高重力、空气稀薄、时间流逝与外界不同的修炼场所，每级提升", storagePerProjectLevel(g),
      "查克拉上限，精神时间屋不受到工程策划的影响，也不因时之沙而重置（仍需相应科学解锁，查克拉上限效果未解锁时也生效），",
      levelNote(g.EngineerEX2), "每级消耗资源是上一级的1.5倍");
}

}  // namespace

Topics projectTopics() {
  Topics topics{
      {.name = "潘多拉魔盒help", .text = 潘多拉魔盒},
      {.name = "精神时间屋help", .text = 精神时间屋},
      {.name = "豆腐渣工程help",
       .text =
           "豆腐渣工程无法手动升级，当自动按钮打开时，如果任意消耗性资源（不包括查克拉）在其他工程、奇迹、军事均未设置自动，则会在达到上限时投入豆腐渣工程，工程本身没有效果，但是会计算进时之沙重置时的工程总等级，工程等级没有上限，但是每级消耗资源是上一级的1.5倍",
       .secondLine = "欺骗时之沙，让系统误以为工程等级很高"},
  };
  for (const ProjectText& text : projectTexts()) {
    // The entry is captured by value: the table is a temporary that dies with the loop, while the
    // topic lives on. The views and pointers inside the copy stay valid because they point to
    // string literals.
    topics.push_back({.name = cat(nameOf(text.id), "help"),
                      .text = [text](const Facts& facts) { return describe(text, facts); },
                      .secondLine = text.secondLine});
  }
  return topics;
}

}  // namespace kelvoran
