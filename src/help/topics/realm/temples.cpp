/*
 * Supplies one help topic for each temple in the table. The text opens with a sentence on the
 * price of the next level and closes with the fixed description; the price part is worked out from
 * the game state on each request and vanishes at the level cap. The topics refer back into the
 * table instead of copying it, so the table has to outlive them.
 */
#include "realm/temples.h"

#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

struct TempleText {
  Temple id;
  // Follows the price sentence, which ends in its own line break, so it starts on a fresh line. At
  // the level cap it is the whole text.
  std::string_view description;
  const char* secondLine = "";
  /// Where the text does not spell the name as the button does.
  std::string_view spelt = {};
};

// The topics keep references to these entries, which therefore need static storage. Their order is
// also the order of the topics returned.
constexpr TempleText templeTexts[] = {
    {.id = Temple::肥胖陆行鸟神殿,
     .description =
         "好像不是什么神明，但经常被作为召唤兽参与战斗，很多粉丝为其搭建了神殿，每级提升10000食物上限，21级时额外生产1查克拉"},
    {.id = Temple::巴哈姆特神殿, .description = "象征至高力量的龙神，每级提升1%全局倍率"},
    {.id = Temple::美杜莎神殿,
     .description =
         "能让人类石化的蛇发女妖，每级提升10000石材上限，如果蛇妖巢穴达到20级，每级美杜莎神殿额外提升一级蛇妖巢穴的效果"},
    {.id = Temple::利维坦神殿,
     .description =
         "支配海洋的海龙神，如果港口和海贼船达到30级并且开启了扩建许可，每级利维坦神殿额外提升一级港口和海贼船的效果"},
    {.id = Temple::洛基神殿,
     .description =
         "象征谋略的智慧之神，每级提升10000科学上限，如果图书馆达到30级并且开启了扩建许可，每级洛基神殿额外提升一级图书馆的效果"},
    {.id = Temple::尼德霍格神殿,
     .description =
         "传说中引发诸神黄昏的魔龙，每级提升10000魔石上限，如果龙之溪谷达到30级，每级德霍格神殿额外提升一级龙之溪谷的效果"},
    {.id = Temple::涅普提努神殿,
     .description = "引领文化的游戏女神，每级提升10000文化上限，并且额外提升一级游戏主机的效果",
     .secondLine = "贡献祭品时要用布丁"},
    {.id = Temple::阿库娅神殿,
     .description = "净化一切的水之女神，信徒很擅长传教，每级每秒生产3信仰，并提升10000信仰上限",
     .secondLine = "厄里斯的胸部是垫出来的！"},
    {.id = Temple::伊芙利特神殿,
     .description =
         "燃尽一切的火神，如果火山矿场和三头犬巢穴达到30级，每级伊芙利特神殿额外提升一级火山矿场和三头犬巢穴的效果"},
    {.id = Temple::阿努比斯神殿,
     .description =
         "掌管死亡之神，每级提升10000灵魂上限，如果金字塔达到30级，每级阿努比斯神殿额外提升一级金字塔的效果"},
    {.id = Temple::邪神saber神殿,
     .description =
         "象征着至高工艺的手办形象，使观赏者心灵平静，每级提升10000荣誉上限，如果塑料厂达到30级，每级邪神saber神殿额外提升一级塑料厂的效果"},
    {.id = Temple::迪奥神殿,
     .description = "放弃人类身份的伟大吸血鬼，每级生产1灵魂，提升10000魔力上限",
     .secondLine = "無駄無駄無駄無駄!!!"},
    {.id = Temple::哥斯拉神殿, .description = "疑似以核能为能量的巨大怪兽，每级生产1放射素，提升10000放射素上限"},
    {.id = Temple::拉哈尔神殿,
     .description =
         "强大高傲的异界魔王，每级提升10000战力上限，如果普利尼教育营大于Lv1，则每级额外提升一级普利尼教育营的效果"},
    {.id = Temple::葛沃兰德神殿,
     .description = "虽然是人类，但其在哲♂学上的成就也受到魔族们的尊敬，每级生产1哲学，提升10000哲学上限"},
    {.id = Temple::九尾狐神殿,
     .description =
         "传说中的始祖级妖怪，九尾狐神殿每级每秒消耗5魔力，如果百鬼夜行和忍者村大于Lv1，则每级九尾狐神殿额外提升一级它们的效果"},
    {.id = Temple::咕咕鸡神殿,
     .description =
         "几乎无法被杀死的无敌生物，并且会召唤同伴攻击，无数绿帽勇者曽死在它们爪下，咕咕鸡神殿每级提升1%魔水晶全局倍率"},
    {.id = Temple::萨塔妮亚神殿,
     .description =
         "恶魔中最上位的存在，史料记载为撒旦军团的总司令，如果魔教堂和祭坛达到30级，则每一级萨塔妮亚神殿额外提升一级它们的效果",
     .secondLine = "祭品要用蜜瓜包"},
    {.id = Temple::达玛神殿,
     .description = "名字听上去是神殿，其实是一间职业介绍所，处理转职事物，达玛神殿每级提升1%生产力全局倍率"},
    {.id = Temple::迦希神殿,
     .description = "魔界遭受魔法少女入侵后，为复兴魔界做出杰出贡献的女王，迦希神殿每级减轻1%位面斥力的影响"},
    {.id = Temple::鬼舞辻无惨神殿,
     .description =
         "考古学家认为其是鬼族的始祖，拥有将人类转化为鬼族的能力\n鬼舞辻无惨神殿每级生产2魔力，提升10000魔力上限，如果有对应等级的九尾狐神殿在工作，则魔力产量提升至5"},
    {.id = Temple::利姆鲁神殿,
     .description =
         "由异世界程序员转生的史莱姆，吸收了大量魔水晶导致异常强大，被哥布林们选为村长，与各个种族都有良好关系\n如果哥布林营地达到30级并开启了扩建许可，利姆鲁神殿每级消耗3魔力，提升1级哥布林营地的效果"},
    {.id = Temple::两面宿傩神殿,
     .description =
         "曾今是人类的诅咒师，后来由于怨念成为强大的咒灵\n每级两面宿傩神殿提升10000灵魂上限，如果魔神社达到30级，则每级额外提升1级魔神社的效果"},
    {.id = Temple::德拉克神殿,
     .description =
         "伟大的真祖吸血鬼，拥有强大的再生能力，但好像战斗力不太高？\n每级德拉克神殿消耗5战力，生产5魔力，提升10000荣誉上限"},
    {.id = Temple::富江神殿,
     .description =
         "可以化身人型魅惑人类的未知生命体，具备分裂再生能力\n每级富江神殿消耗1灵魂，生产4魔力，提升10000灵魂上限"},
    {.id = Temple::白鲸神殿,
     .description = "会制造浓雾的大型魔兽\n每级白鲸神殿提升10000食物、木材、石材、铁、魔石、碳素、魔水晶上限"},
    {.id = Temple::大兔神殿,
     .description =
         "由大量兔型魔物组成的团体，能够不断增殖，饮食规律（见到啥吃啥）\n每级大兔神殿消耗10食物，生产1魔石、碳素、魔水晶"},
    {.id = Temple::黑蛇神殿,
     .description =
         "给人类散播疾病的魔兽，可以将环境改造成适合魔兽居住\n每级黑蛇神殿消耗10木材，生产1灵魂、碳素、放射素"},
    {.id = Temple::安兹乌尔恭神殿,
     .description =
         "最高阶的死灵法师，纳萨力克地下大坟墓的统治者\n如果墓地和地下墓穴开启了扩建许可，则每级额外提升一级墓地和地下墓穴的效果",
     .spelt = "安兹·乌尔·恭神殿"},
    {.id = Temple::邪神酱神殿,
     .description =
         "擅长飞踢的半蛇魔界贵族，拥有强大的再生能力\n每级邪神酱神殿提升10000魔石、魔水晶上限，每20级使时之沙结算时获取魔典+1"},
    {.id = Temple::锅盖头神殿,
     .description =
         "锅盖头教主的信众所众筹的神殿，但是也有宗教学家质疑锅盖头教主的身份\n每级生产1信仰、黄金，提升10000信仰、黄金上限"},
    {.id = Temple::赫鲁库神殿,
     .description = "被人类通缉的前勇者，之后改邪归正加入魔王军\n每级生产3战力，提升10000战力上限"},
};

// Puts together the cost, the name, the highest level reached and the rule on half price. The
// amount is printed as templeCost returns it; the halving is described here, not applied.
std::string priceSentence(const GameDate& g, const TempleText& text) {
  const Temple temple = text.id;
  // One cap holds for all temples, and a level above it counts as full too: with a cap of 20,
  // levels 20 and 21 give an empty string and 19 gives a price. Returning first also means
  // templeCost is not asked about a level that cannot be bought.
  if (g.MaTempleLv[temple] >= PandaemoniumMaxLv(g)) return {};
  const auto [currency, amount] = templeCost(g, temple);
  // Temples declared before 利姆鲁神殿 show the bare number; that one and the later ones show it as
  // ShowNum writes it. This rests on the order of the enumerators, not of the table, so inserting
  // or moving a Temple value can change how a price looks.
  return cat("花费", temple < Temple::利姆鲁神殿 ? cat(amount) : ShowNum(amount), nameOf(currency), "升级",
             text.spelt.empty() ? nameOf(temple) : text.spelt, "，（历史最高等级", g.MaTempleHighLv[temple],
             rebuildsAtHalfPrice(temple) ? "，达到历史最高等级前消耗减半）\n"
                                         : "，本神殿<color='blue'>不会</color>根据最高等级消耗减半）\n");
}

}  // namespace

Topics templeTopics() {
  Topics topics;
  for (const TempleText& text : templeTexts) {
    // The key comes from nameOf even where spelt is set, so 安兹乌尔恭神殿 is filed under the button's
    // name while its price sentence shows the dotted spelling. Capturing by reference works
    // because the loop variable is itself a reference to a static entry; if the loop made copies,
    // the closure would dangle.
    topics.push_back({.name = cat(nameOf(text.id), "help"),
                      .text = [&text](const GameDate& g) { return cat(priceSentence(g, text), text.description); },
                      .secondLine = text.secondLine});
  }
  return topics;
}

}  // namespace kelvoran
