/*
 * Builds the help topics of the artefacts from hand-written descriptions and prices looked up in
 * the game state. Two helpers cover the regular cases: one puts materials before an effect, the
 * other serves the artefacts that raise a global rate and adds the note on their cap. Artefacts
 * whose text depends on more of the state, or whose price needs other wording, have callbacks of
 * their own. Prices are looked up when a text is requested, so they follow the level and round of
 * that moment.
 */
#include "governance/artefacts.h"
#include "core/state/game_date.h"
#include "governance/blade.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// Begins with a comma because it continues the sentence before it; a description that takes it
// must not end in a full stop.
constexpr std::string_view rateCapNote = "，全局倍率系列宝具等级上限不会超过20";

/// How many of each of its materials the next level takes.
int amount(const GameDate& g, Artefact id) { return priceOf(g, id).begin()->amount; }

// States one figure for the whole list of materials, which holds only where they all cost the
// same. The figure is taken from the first cost, so the price must have at least one.
std::string asks(const GameDate& g, Artefact id, std::string_view materials) {
  // With an amount of 3 the text opens with "需要3" and the materials; the 魔典 joins the list only at
  // levels that take one.
  return cat("需要", amount(g, id), materials, when(takesGrimoire(g, id), "<color='blue'>、1魔典</color>"));
}

// The callback copies the views, not the characters behind them, so materials and effect must
// point to text that outlives the topic, as string literals do. No separator is put between the
// two: the effect has to start with its own "制作".
Topic artefact(Artefact id, std::string_view materials, std::string_view effect, const char* secondLine = "") {
  return {.name = cat(nameOf(id), "help"),
          .text = [=](const GameDate& g) { return cat(asks(g, id, materials), effect); },
          .secondLine = secondLine};
}

/// One of those that raise a resource's global rate.
Topic rateArtefact(Artefact id, std::string_view description, const char* secondLine = "") {
  // Here the description holds both materials and effect, so it goes straight after the figure. It
  // is kept as a view too and has to be a literal or something equally lasting.
  return {.name = cat(nameOf(id), "help"),
          .text = [=](const GameDate& g) { return cat("需要", amount(g, id), description, rateCapNote); },
          .secondLine = secondLine};
}

// Joins two independent choices: price or "已满级" by the level, then the rule for the cap by whether
// 挑战自我 has been learnt. The closing lines on research and resetting are the same in all cases.
std::string falseSand(const GameDate& g) {
  constexpr Artefact sand = Artefact::伪时之沙;
  // Compares with the cap of the moment: at level 1 a cap of 1 gives "已满级", while a cap of 2 shows
  // the price again.
  return cat(g.level(sand) < capOf(g, sand)
                 ? cat("需要", amount(g, sand), "小徽章、混沌体、悖论命题制作（消耗量等同于当前周目数）")
                 : "已满级",
             g.SExpLv[Skill::挑战自我] >= 1 ? "，伪时之沙的等级上限为1，如果当前挑战分大于100，则等级上限额外+1"
                                            : "，未习得超越.挑战自我时，伪时之沙的等级上限为1",
             "，需要研发科技革命才能制作\n"
             "持有伪时之沙的情况下使用时之沙重置，会消耗伪时之沙，额外追加与伪时之沙等级相当的周目数");
}

std::string blade(const GameDate& g) {
  // Below rank 2 there is no bonus to tell of, and the subtraction further down would give 0 or
  // less.
  if (g.KnifeLv < 2) return "点击就送的装备，好像没什么用";
  // The first rank gives nothing, so the percentage is one less than the rank: rank 2 shows 1%,
  // rank 6 shows 5%. The part about experience is added from experiencedBladeRank on.
  return cat("强化过的屠人宝刀，强化阶段不会因时之沙而重置，可以提升", g.KnifeLv - 1, "%全局倍率衰减上限",
             when(g.KnifeLv >= experiencedBladeRank, "，如果已完成次元超越，时之沙重置时的经验+1"));
}

}  // namespace

// The order is that of the list, with regular artefacts and special callbacks mixed. Names and
// material lists are typed by hand, so a changed recipe needs its words changed here, though its
// amounts follow by themselves.
Topics artefactTopics() {
  return {
      {.name = "世界树之杖help",
       .text =
           [](const GameDate& g) {
             // Asks for each material by name, because the text gives the two their own figures;
             // the shared helper would state the first for both. The cap note is added by hand,
             // since this one bypasses rateArtefact.
             const Price price = priceOf(g, Artefact::世界树之杖);
             return cat("需要", price.amountOf(Material::千年古木), "千年古木和", price.amountOf(Material::水晶球),
                        "水晶球制作，能操纵植物生长的魔杖，木材的全局倍率+10%", rateCapNote);
           }},
      rateArtefact(Artefact::一千零一夜,
                   "禁书目录、勇气旗帜、暗黑物质制作，包含1001个都市传说的著作，文化的全局倍率+10%"),
      rateArtefact(Artefact::洛基之书, "禁书目录、水晶球、贤者之石制作，记载着禁忌知识的文献，科学的全局倍率+10%"),
      rateArtefact(Artefact::诸神黄昏, "大马士革钢、金刚砂、绯绯色金制作，传说用来与众神战斗的剑，战力的全局倍率+10%"),
      rateArtefact(Artefact::美杜莎之眼,
                   "金刚砂、暗黑物质、贤者之石制作，人类看到会被石化的神奇宝具，石材的全局倍率+10%"),
      rateArtefact(Artefact::泰坦之锤, "大马士革钢、勇气旗帜、绯绯色金制作，能粉碎各种物质的锤子，铁的全局倍率+10%"),
      rateArtefact(Artefact::金坷垃,
                   "千年古木、禁书目录、贤者之石制作，自称能让小麦亩产一千八的化肥添加剂，食物的全局倍率+10%",
                   "作者没收广告费，不评价该物质的实际效果"),
      rateArtefact(Artefact::天候棒, "大马士革钢、暗黑物质、殉葬品制作，可以操控天气的武器，魔力的全局倍率+10%"),
      rateArtefact(Artefact::死亡笔记, "禁书目录、贤者之石、奥利哈康制作，死神记录目标的本子，灵魂的全局倍率+10%"),
      rateArtefact(Artefact::探测棒,
                   "大马士革钢、殉葬品、奥利哈康制作，对特定物质会有反应的探测工具，魔石的全局倍率+10%"),
      rateArtefact(
          Artefact::BDBOX,
          "禁书目录、绯绯色金、未元物质、SSR卡片制作，又贵又没用的豪华商品，但是又容易吸引消费者去购买，黄金的全局倍率+10%"),
      rateArtefact(Artefact::石油王之证, "绯绯色金、SSR卡片、锎制作，象征高贵身份的证书，碳素的全局倍率+10%"),
      artefact(
          Artefact::主角背包, "千年古木、禁书目录、金刚砂、绯绯色金",
          "制作，RPG主角用的背包，能装得下远高于目测容积的物品，每级提升20000食物 木材 石材 铁 魔石 黄金 氪金 魔水晶 碳素的上限，需要完成世界大战后生效"),
      artefact(
          Artefact::拉普拉斯之魔, "大马士革钢、芯片、精炼油",
          "制作，据说能预知未来，每级生产1演算力，<color='blue'>如果已开发预知演算</color>，会降低计算机、互联网、三百魔委员会的升级消耗，需要完成世界大战后生效"),
      artefact(
          Artefact::小薄本, "禁书目录、暗黑物质、贤者之石、兵粮丸",
          "制作，只有薄薄几十页，却售价昂贵的书籍，每级提升20000魔力 战力 科学 文化 生产力 信仰 灵魂的上限，需要完成世界大战后生效",
          "可能还对阅读者的年龄有所限制"),
      artefact(
          Artefact::结晶增幅装置, "千年古木、暗黑物质、贤者之石、兵粮丸、殉葬品",
          "制作，每级使魔力聚集的等级要求-1，上限-5，如果等级大于6级，则每高一级生产1魔水晶，需要研发魔力聚集后生效"),
      artefact(Artefact::异界火种, "精炼油", "制作，散发着诡异光芒的火种，每级提升20000查克拉上限"),
      artefact(Artefact::天阳至宁, "水晶球、大马士革钢、奥利哈康、SSR卡片",
               "制作，构造精密的天球仪，能像PS3一样模拟宇宙，可以降低宇航局等设施的升级消耗"),
      artefact(Artefact::名匠工器, "千年古木、金刚砂、绯绯色金、未元物质、SSR卡片",
               "制作，传说中名匠制作的工具，伐木队、挖矿队、魔石作坊每级生产+1，上限为+9\n"
               "名匠工器高于10级时超出部分改为每级生产10魔石，需要研发魔石合成后生效"),
      artefact(
          Artefact::回旋加速器, "金刚砂、暗黑物质、贤者之石、SSR卡片",
          "制作，如果有对应等级的原子实验室在工作，则每级生产1放射素，超过11级时，只要原子实验室10级即可发挥相应效果"),
      artefact(
          Artefact::哈罗, "水晶球、绯绯色金、芯片、未元物质",
          "制作，哈罗的所有效果需要研发魔工智能后生效，每级提升3演算力，20000荣誉上限，并使对应的霸业升级消耗降低"),
      artefact(Artefact::四魂之玉, "暗黑物质、贤者之石、殉葬品、奥利哈康",
               "制作，四种灵魂所组成的宝玉，每级提升10000查克拉上限，万魔殿合计等级上限+1", "易碎品，禁止用弓箭射击！"),
      artefact(
          Artefact::IBN5100, "水晶球、芯片、未元物质、锎",
          "制作，使用了特殊算法的计算机，能破解特定问题，IBN5100的全部效果在研发近代化改造后才生效，每级生产1演算力，每5级扩建许可上限+1"),
      artefact(
          Artefact::诺基亚6110, "金刚砂、大马士革钢、绯绯色金、小徽章",
          " 制作，坚不可摧的电子设备，难以用物理手段破坏，诺基亚6110的全部效果在完成文艺复兴后生效，每级每秒生产1荣誉，提升10000荣誉上限，",
          "还可以玩贪吃蛇！"),
      artefact(Artefact::真实之眼, "水晶球、暗黑物质、贤者之石、未元物质", " 制作，每级减轻1%位面斥力的影响"),
      artefact(Artefact::石假面, "金刚砂、贤者之石、殉葬品、混沌体",
               " 制作，能将人类变成吸血鬼的神奇宝具，万魔殿合计等级上限+1，每5级自主建设上限+1", "我不做人啦！"),
      artefact(Artefact::所罗门之匙, "禁书目录、未元物质、SSR卡片、小徽章",
               " 制作，记载了所罗门七十二柱魔神资料的魔导书，每级使七十二柱魔神的升级消耗-1"),
      artefact(
          Artefact::战术核显卡, "精炼油、芯片、锎、小徽章",
          " 制作，拥有可以摧毁人类航母战斗群的可怕战斗力，战术核显卡的全部效果需要在研发核显卡后生效，每级生产1光子，提升10000光子上限",
          "学名是GTX690"),
      artefact(
          Artefact::伏尼契手稿, "水晶球、禁书目录、暗黑物质、悖论命题",
          " 制作，用未知文字编写的神秘书籍，伏尼契手稿的全部效果需要在研发唯心主义后才生效，每级每秒生产1哲学，提升10000哲学上限"),
      artefact(Artefact::旭日之心, "暗黑物质、芯片、未元物质、混沌体",
               " 制作，能发射高能量光束的炮击型魔导器，旭日之心的全部效果需要在研发魔导器后生效\n"
               "如果光学实验室使用等级在10以下，则每级旭日之心生产2演算力\n"
               "如果光学实验室使用等级在11以上，则旭日之心不再生产演算力，每秒消耗5魔力，生产2光子"),
      artefact(Artefact::人格面具, "勇气旗帜、殉葬品、SSR卡片、悖论命题",
               " 制作，可以让使用者借助恶魔或英灵等灵体力量的道具\n"
               "如果特定霸业的等级高于41，则每一级人格面具会降低1其升级消耗（不会低于41）\n"
               "有效的霸业包括MIB、NERV、暗部、心之怪盗团"),
      artefact(
          Artefact::EX咖喱棒, "千年古木、勇气旗帜、大马士革钢、小徽章",
          " 制作，正式名称是Excalibur，又称石中剑\n"
          "EX咖喱棒的全部效果需要在完成VS骑士王后生效，每级提升20000魔力、战力、文化、信仰上限，并且在计算魔力聚集时，会加算EX咖喱棒等级的5倍数值"),
      artefact(Artefact::老头滚动条, "千年古木、禁书目录、殉葬品、悖论命题",
               " 制作，正式名称是Elder Scrolls，记载着上古事物的卷轴\n"
               "老头滚动条的全部效果需要在研发翻译软件后生效，每级提供2诗学，每5级减轻100伪典和虚伪魔像的工艺难度",
               "我曾经也是一名冒险者，直到我膝盖中了一箭"),
      artefact(
          Artefact::朗基奴斯枪, "千年古木、大马士革钢、未元物质、混沌体",
          " 制作，惩戒异教徒的圣物，不知为何由于人类的某些活动，在月球被发现\n"
          "朗基奴斯枪的全部效果需要在研发登月计划后生效，每级提供1诗学，如果政策.次元调查队的使用等级在5以上，则每级朗基奴斯枪降低1%位面斥力的影响，如果在4以下，则生产1信仰"),
      artefact(Artefact::卡表, "水晶球、芯片、SSR卡片、小徽章",
               " 制作，根据市场环境，判断新游戏适合在什么平台发售的测量仪器\n"
               "如果有对应等级的游戏主机在工作，则每级卡表生产1黄金\n"
               "如果有执行议案.NoGameNoLife且演算力大于0，则效果变为每级卡表消耗1演算力，生产2黄金",
               "全称是CAPCOM Watch"),
      artefact(Artefact::三神器, "暗黑物质、贤者之石、混沌体、悖论命题",
               " 制作，思想非常前卫的三部文化作品，初次接触的读者仿佛打开了新世界的大门\n"
               "三神器的全部效果需要研发LGBT后才生效，每级生产1荣誉和哲学",
               "由于某些原因，具体是哪三部不便标出"),
      artefact(
          Artefact::高保真耳机, "殉葬品、奥利哈康、SSR卡片、小徽章",
          " 制作，制作精密的音乐播放设备，据相关发烧友称，甚至可以听出使用什么途径给设备供的电\n"
          "高保真耳机的全部效果需要Hi-Fi后才生效，每级减轻1%位面斥力影响\n"
          "如果水力发电等级高于火力发电，则每级生产1信仰，如果火力发电等级高于水力发电，则每级生产1文化，等级相同则没有追加效果（都计算使用等级）",
          "其实还需要SACD、耳放、独立供电数据线等高端设备辅助"),
      {.name = "时之沙help",
       .text =
           [](const GameDate& g) {
             // One figure stands for each of the eight materials, as "各" says: an amount of 5
             // means 40 items in all.
             return cat(
                 "需要千年古木、水晶球、金刚砂、禁书目录、勇气旗帜、暗黑物质、大马士革钢、贤者之石各",
                 amount(g, Artefact::时之沙),
                 "个制作，濒死时可以回到过去，时之沙的素材数量会随周目数而增加（素材消耗最高99，使用次数没有上限），时之沙不受宝具上限解禁项目影响，并且无法继承到下一周目");
           }},
      {.name = "特斯拉线圈help",
       .text =
           [](const GameDate& g) {
             // Has its own callback because the power per level is computed from the state, which
             // a constant effect text couldn't show.
             return cat(asks(g, Artefact::特斯拉线圈, "水晶球、金刚砂、绯绯色金、芯片、殉葬品"),
                        "制作，需要研发电力后生效，每级提升", wattsPerCoil(g), "W电力");
           }},
      {.name = "智慧果实help",
       .text =
           [](const GameDate& g) {
             // Both the amount and the number of uses are read from the state, as the text ties
             // one to the other. By its scale, 4 earlier uses give 1 experience, 5 give 2 and 10
             // give 3.
             return cat(
                 "需要", amount(g, Artefact::智慧果实),
                 "未元物质、锎、小徽章、混沌体 制作，智慧果实的等级上限为1，并且不受到其他加成影响，需要研发现代视觉文化才能制作\n"
                 "持有智慧果实的情况下使用时之沙，会消耗智慧果实，额外获得1经验，如果这么做的次数已经有5-9次（不含本周目），改为2经验，10次以上3经验\n"
                 "智慧果实的材料消耗随使用次数而提升（当前次数为",
                 g.MiracleB28Times, "）");
           }},
      {.name = "快乐水help",
       .text =
           [](const GameDate& g) {
             // By the text, level 10 takes 5 × 10 = 50 off the total consumption, which stops at
             // 0. The remark that no further 魔典 is needed appears only at the late levels.
             return cat("需要", amount(g, Artefact::快乐水),
                        "兵粮丸 制作，人类喜欢的一种高糖碳酸饮料，每级使人力发电的战力总消耗-5（不会低于0）",
                        when(isLateLevel(g, Artefact::快乐水), "\n（升级超过25级的快乐水，不需要消耗额外魔典）"));
           }},
      {.name = "七杀天凌help",
       .text =
           [](const GameDate& g) {
             // The card's two positions are tested separately, and neither adds anything when the
             // card is not in play. At level 10 the plain text means 20灵魂 for 10%; upright, the
             // doubled cost and 1.5 times the gain make that 40灵魂 for 15%.
             return cat(
                 asks(g, Artefact::七杀天凌, "千年古木、殉葬品、未元物质、混沌体"),
                 " 制作，可以操控人心的魔剑，七杀天凌的全部效果需要在研发妖刀锻造后生效，如果有对应等级的矮人铁匠铺在工作，则会每级消耗2灵魂，提升1%全局倍率衰减上限",
                 when(g.upright(Card::皇后),
                      "\n由于阿卡纳预言.皇后的效果，消耗灵魂变为2倍，提升全局倍率衰减上限变为1.5倍"),
                 when(
                     g.reversed(Card::皇后),
                     "\n由于阿卡纳预言.皇后的效果，不提升全局倍率衰减上限，无论是否有矮人铁匠铺在工作，都要每级消耗2灵魂"));
           },
       .secondLine = "愚蠢的人类以为自己装备了魔剑，而实际自己才是七杀天凌的装备"},
      {.name = "Note7help",
       .text =
           [](const GameDate& g) {
             // The text describes the states before and after 自爆开关 side by side, whatever has been
             // researched; only the line on 自爆的艺术 depends on the state.
             return cat(
                 asks(g, Artefact::Note7, "芯片、精炼油、锎、小徽章"),
                 " 制作，平时伪装成手机，关键时刻可以自爆，Note7的全部效果需要在研发手机后才生效，自爆开关未研发时，每级生产1演算力，自爆开关研发后，不再生产演算力，变为提升20000荣誉、哲学、放射素、光子上限",
                 when(g.SitennouSkill[KingSkill::自爆的艺术] >= 1,
                      "\n由于四天王技能.自爆的艺术的效果，每级额外生产2灵魂"));
           }},
      {.name = "禁忌果实help",
       .text =
           [](const GameDate& g) {
             // A single material, so the first cost is the whole price that the text has to name.
             return cat("需要", amount(g, Artefact::禁忌果实),
                        "悖论命题制作，禁忌果实的等级上限为1，并且不受到其他加成影响，需要研发科技革命才能制作\n"
                        "持有禁忌果实的情况下使用时之沙，会消耗禁忌果实，额外获得1经验和魔典");
           }},
      artefact(Artefact::周刊少年Vesk, "千年古木、禁书目录、勇气旗帜、悖论命题",
               " 制作，流行的漫画杂志，并且还发行了很多分支刊物\n"
               "当时之沙重置时，可以退回霸业.成为小说家吧的一半以太币消耗，但是退还的等级不会超过周刊少年Vesk的等级\n"
               "如果科学.有生之年连载已研发，则每级提升10000哲学上限\n"
               "如果为了迎合潮流而给作品起长标题已研发，则每级减轻1%位面斥力的影响"),
      artefact(
          Artefact::恶魔之书, "禁书目录、暗黑物质、未元物质、悖论命题",
          " 制作，根据四天王的工作汇报类技能，每级恶魔之书可以获得不同效果"
          "工作汇报·炼：生产1放射素；工作汇报·神：提升1万魔殿合计上限；工作汇报·膜：生产1哲学；工作汇报·营：生产1氪金；工作汇报·械：生产1电力；"),
      {.name = "伪时之沙help", .text = falseSand},
      {.name = "神龙给的内裤help", .text = "向神龙许愿得到的内裤，没有实际效果，但可以获得一个成就"},
      {.name = "屠人宝刀help", .text = blade},
  };
}

}  // namespace kelvoran
