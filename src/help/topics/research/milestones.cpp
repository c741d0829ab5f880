/*
 * Builds the help topics for milestones and for three special actions. Milestone sentences come
 * from a table whose blanks are filled with amounts from the research catalogue, so a change of
 * price there reaches the help by itself. The texts for the world war and the hero hunt are
 * functions of the game record instead, because they depend on the round, the kills and the hunt's
 * minutes. `milestoneTopics` lists the three special topics first, then one topic for each row of
 * the table.
 */
#include "core/state/numbers.h"
#include "help/topics/topics.h"
#include "interface/advert_rules.h"
#include "platform/text.h"
#include "research/catalogue.h"

namespace kelvoran {
namespace {

struct Wording {
  Tech id;
  /// `{price}` and `{need}` stand for the amounts of the milestone's first cost and first need.
  std::string_view text;
  std::string_view secondLine = {};
};

// Only the amounts in braces follow the catalogue. Other conditions, such as 已开发应急食品, are plain
// words here and must be edited by hand when the rules change.
constexpr Wording wordings[] = {
    {.id = Tech::魔王城夺还, .text = "需要{price}战力，夺回被人类霸占的魔王城，解锁政治选项卡"},
    {.id = Tech::称霸附近的森林,
     .text = "需要{price}战力，将森林作为魔王军的据点，之后可以培养猿猴，开启改良设施的科技"},
    {.id = Tech::占领矿山, .text = "需要{price}战力，之后可以建设老鼠窝，开启矿物系列的科技"},
    {.id = Tech::占领墓地, .text = "需要{price}战力，之后可以建设墓地，开启死灵术系列的科技"},
    {.id = Tech::占领邱林, .text = "需要{price}战力，开启耕地和马匹系列科技"},
    {.id = Tech::占领海岸, .text = "需要{price}战力，之后可以建设港口，开启海洋系列科技"},
    {.id = Tech::占领山谷, .text = "需要完成魔王城夺还，花费{price}战力，与龙族生物接触"},
    {.id = Tech::占领沙漠, .text = "需要{price}战力，开发鲜有魔族生活的区域"},
    {.id = Tech::占领远古遗迹, .text = "需要{price}科学和文化，探索失传的文明"},
    {.id = Tech::占领火山, .text = "需要已开发宗教，{price}战力，开发危险的山地"},
    {.id = Tech::占领雪原, .text = "需要完成侵攻工匠之城，花费{price}战力，开发常年寒冷的地区"},
    {.id = Tech::占领失落之地, .text = "需要完成侵攻工业都市，花费{price}科学，探索古代文明毁灭后的遗址"},
    {.id = Tech::解放恩底弥翁, .text = "需要魔导协会Lv{need}以上，花费{price}战力，将魔法都市纳入魔王军管辖"},
    {.id = Tech::侦查敌情,
     .text =
         "需要军事演习Lv{need}以上，已研发电力，花费{price}科学，政策选项卡增加战术推演项目，每一个30级的设施都会生产1演算力，并增加1参议院点数（不包括无等级上限项目），解锁新的侵攻目标及侦查类科技，局势分析可以分析演算力"},
    {.id = Tech::解放马勒戈壁, .text = "需要演算力{need}以上，花费{price}战力，据说此地栖息着神兽"},
    {.id = Tech::开辟伟大航路, .text = "需要演算力{need}以上，花费{price}生产力，为解放大洋彼岸地区做准备"},
    {.id = Tech::解放浣熊市,
     .text = "需要演算力{need}以上，已开发应急食品，花费{price}战力，此地曾有大批僵尸同胞被人类的超级武器所迫害"},
    {.id = Tech::解放51区, .text = "需要演算力{need}以上，花费{price}战力，此地曾有人类迫害异种族的秘密研究机构"},
    {.id = Tech::文艺复兴,
     .text =
         "需要演算力{need}以上，花费{price}文化，是时候用我们的文化来取代人类文化了，解锁新资源.荣誉、解锁长期议案.重视新技术、重视自主性"},
    {.id = Tech::解放幻之岛,
     .text = "需要演算力{need}以上，已开发神庙迷宫，花费{price}战力，探索只有特定情况才会出现的神秘小岛"},
    {.id = Tech::解放学园都市, .text = "需要演算力{need}以上，花费{price}战力，将科技高度发达的地区纳入魔王军管辖"},
    {.id = Tech::解放鬼岛,
     .text = "需要演算力{need}以上，花费{price}战力，一种被称为【鬼】的远东魔物居住的岛屿",
     .secondLine = "史料记载曾被战犯桃太郎侵略，夺走了大量财产"},
    {.id = Tech::解放第三新东京市,
     .text = "需要演算力{need}以上，已开发避难设施，花费{price}战力，此处地下曾有人类的秘密组织进行超级武器研究"},
    {.id = Tech::探索次元,
     .text =
         "需要演算力{need}以上，已开发无害化计划，花费{price}魔水晶，探索次元裂缝的另一边，一切都是未知，非常危险，局势分析可以分析位面斥力"},
    {.id = Tech::绑架公主,
     .text =
         "花费{price}战力执行，绑架人类公主作为人质，她会帮你建立高消耗政策.魔王城睡眠促进委员会，解锁奇迹宝具.EX咖喱棒"},
    {.id = Tech::解放露格尼卡,
     .text =
         "需要演算力{need}以上，花费{price}战力，曾与龙族立下盟约的地区，对魔女、妖精、鬼、兽人等种族都不友好\n完成本项目后，会使位面斥力进度影响变为-370%，时之沙结算时获得魔典+1，解锁宗教.魔女教"},
    {.id = Tech::标记拉格朗日点,
     .text =
         "需要演算力{need}以上，花费{price}科学，在天体间重要位置部署卫星，以便进一步开发\n完成本项目后，会使位面斥力进度影响变为-400%，时之沙结算时获得魔典+1"},
};

// Replaces the first occurrence only, and leaves a text without the blank as it is. With "{price}"
// and "500", "需要{price}战力" becomes "需要500战力".
void fillIn(std::string& text, std::string_view blank, std::string_view value) {
  if (const auto place = text.find(blank); place != std::string::npos) text.replace(place, blank.size(), value);
}

std::string compose(const Wording& wording) {
  const Research& row = rowOf(wording.id);
  std::string text(wording.text);
  // The first cost is read without a check, so each milestone in the table needs at least one cost
  // in its catalogue row.
  fillIn(text, "{price}", ShowNum(row.price.begin()->amount));
  // Only the first need can fill the blank, so the need that carries the amount must stand first
  // in its row. A row without needs would leave "{need}" visible in a text that uses it.
  if (!row.needs.empty()) fillIn(text, "{need}", cat(row.needs.begin()->amount));
  return text;
}

std::string worldWar(const GameDate& g) {
  return cat(
      "需要已制作奇迹宝具.时之沙，并完成侵攻教廷之都、科技之都，向全体人类宣战，夺回世界的主权，但是伴随着非常大的风险，需要充分的准备\n\n",
      g.PlayRound == 1 ? "（一周目进行时会必定失败，继承信仰池、奇迹和纪念堂的内容，开放新的升级系统，开始二周目）"
                       : "解锁新的侵攻目标，解锁长期议案.重视军事，并且可以使用时之沙重置游戏");
}

std::string heroHunt(const GameDate& g) {
  return cat(
      "上屏有时会出现勇者，点击即可击杀，可以根据总击杀数获得灵魂，上限10万（当前为", g.KillHero,
      "次）\n如果已研发精神修炼（需要二周目）并开启了右边的AD按钮，可以观看广告吸取相当于", huntMinutes(g),
      "分钟生产的查克拉、荣誉、光子、哲学\nAD按钮开启时，游戏会自动加载需要播放的广告，需要连接至网络，并会产生网络流量");
}

}  // namespace

Topics milestoneTopics() {
  Topics topics{
      {.name = "世界大战help", .text = worldWar},
      {.name = "使用时之沙help",
       .text = "需要消耗奇迹宝具.时之沙，继承部分要素进入重置游戏选项",
       .secondLine = "我只是想起来魔王城的门忘锁了，绝不是逃跑"},
      {.name = "猎杀勇者help", .text = heroHunt},
  };
  for (const Wording& wording : wordings) {
    // The amounts are read from the catalogue here, once, while the list is built.
    topics.push_back(
        {.name = topicOf(wording.id), .text = compose(wording), .secondLine = std::string(wording.secondLine)});
  }
  return topics;
}

}  // namespace kelvoran
