/*
 * Builds the help topics for the realm's facilities, along with three fixed topics on 魔王安全卫士 and
 * AI核心. The table in facilityTexts holds pieces of wording, facilityTopics turns each row into a
 * topic, and describe joins the pieces when the topic's text is asked for, choosing them by
 * whether the facility is maxed. 游戏主机 has its own builder, describeConsole, because its opening,
 * subject and figures all shift with research. A piece is either plain text or a function of the
 * game state, so research, bills and tarot cards appear as they stand at that moment.
 */
#include "realm/facilities.h"
#include "core/economy/balances.h"
#include "core/economy/levels.h"
#include "help/topics/topics.h"
#include "platform/text.h"

namespace kelvoran {
namespace {

// One row of the facility table. The rows use designated initialisers, which C++ requires in
// declaration order, so moving a field here means reordering the rows as well.
struct FacilityText {
  // Drives isMaxed, facilityCost and nameOf, so it decides the wording, the price and the topic's
  // name together.
  Facility id;
  /// Between the price and the body.
  Live<std::string> offered;
  /// Between "已满级，" and the body.
  Live<std::string> full = {};
  // Closes the text in both states, so it has to read on from `offered` as well as from `full`, or
  // straight from "已满级，" when `full` is left empty. It can be left out when those two carry the
  // whole text, as for 木口直播.
  Live<std::string> body = {};
  // A bare pointer that owns nothing. String literals last as long as the program; a pointer into
  // a temporary string would dangle as soon as the table is built.
  const char* secondLine = "";
};

// Shared by the facilities whose upgrade cost 人格面具 lowers above level 41. It stays out of the text
// until the player has at least one level of that artefact, and it starts with its own newline, so
// it can be put after a finished sentence.
std::string maskNote(const GameDate& g) {
  return when(level(g, Artefact::人格面具) > 0,
              "\n当等级高于41时，每一级奇迹宝具.人格面具能降低1升级消耗（不会低于41）");
}

// Adds a line while the card is drawn either way up. The caller supplies only the upright effect,
// because reversed has the same wording for each user: output becomes 0. The phrase must read on
// from "产量", as "加倍" does.
std::string cardNote(const GameDate& g, Card card, std::string_view upright) {
  return when(g.upright(card) || g.reversed(card), "\n由于阿卡纳预言.", nameOf(card), "的效果，产量",
              g.upright(card) ? upright : "变成0");
}

// The bill's level plus one, so no bill gives a factor of 1 and level 2 gives 3. Power drawn and
// computing output share this one factor.
Wide protocolFactor(const GameDate& g) { return level(g, ShortBill::互联网协议) + 1; }

std::string protocolNote(const GameDate& g) {
  // A factor of 1 means the bill is not in force, and then there is nothing to explain.
  return when(protocolFactor(g) > 1, "\n由于议案.互联网协议的效果，消耗的电力和生产的演算力变为", protocolFactor(g),
              "倍");
}

std::string hellGateNote(const GameDate& g) {
  // The same level is both the price and the gain: at bill level 3 each level costs 3 souls and
  // adds 3 to the combined cap.
  const Wide bill = level(g, LongBill::地狱门契约);
  return when(bill > 0, "\n由于长期议案.地狱门契约的效果，每级消耗", bill, "灵魂，额外提升", bill, "级万魔殿合计上限");
}

// Returns a phrase that describe's caller text places straight after "社交平台等级上限为", so it must begin
// with the source of the cap.
std::string socialNetworkLimit(const GameDate& g) {
  if (!g.done(Tech::云玩家)) return "互联网等级";
  // The 网络水军 clause sits inside the 云玩家 branch. With 网络水军 done but 云玩家 not, the early return above
  // leaves it out.
  return cat("互联网与游戏主机的合计等级，每一级奇迹宝具.哈罗降低1升级消耗（不会低于1）",
             when(g.done(Tech::网络水军), "，等级大于41级时，每级人格面具再降低1升级消耗（不会低于41）"));
}

std::string describeEngine(const GameDate& g) {
  // This research alters the text in two places, adding 粒子发生器 to the sources of the cap and
  // explaining the power bonus, so both tests share one flag. The wattage between them comes from
  // engineWatts and is the current figure.
  const bool tuned = g.done(Tech::粒子动力);
  return cat("小型动力炉的等级上限为化工基地、反应堆、超魔导锅炉", when(tuned, "、粒子发生器"), "的合计等级，每级生产",
             engineWatts(g), "W电力", when(tuned, "（每2级粒子发生器使电力生产量+1，但最高不会超过10）"));
}

// Collects the clauses that depend on temples, bills and trials. They follow one another in a
// fixed order, and the temple clause must come first because it continues the sentence before it
// with a comma, while the others open a new line.
std::string consoleNotes(const GameDate& g) {
  const Wide temple = level(g, Temple::涅普提努神殿);
  const bool curfew = level(g, ShortBill::未成年魔保护法) > 0;
  // The temple total adds the two levels: 12 consoles and 3 temple levels show 15. 未成年魔保护法 wins
  // over NoGameNoLife, so with both in force the text mentions the first bill alone.
  return cat(
      when(temple > 0, "，每一级涅普提努神殿额外提升一级游戏主机的效果（目前合计为", g.GameConsoleLevel + temple, "）"),
      when(curfew, "\n由于议案.未成年魔保护法的效果，生产的演算力加倍，但是生产的氪金减半"),
      when(!curfew && level(g, ShortBill::NoGameNoLife) > 0,
           "\n由于议案.NoGameNoLife的效果，生产的氪金加倍，但是不再生产演算力"),
      when(g.under(Trial::盗版横行), "\n由于挑战组件.盗版横行的效果，查克拉以外收益变成0"));
}

bool consoleShines(const GameDate& g) {
  // Level 40 and all four researches are needed together. describeConsole uses the result to show
  // the photon output, and consoleOnSale uses it as the gate for levels past 40.
  return g.GameConsoleLevel >= 40 && g.done(Tech::攻略网站) && g.done(Tech::免费游戏) && g.done(Tech::还原神作) &&
         g.done(Tech::光污染);
}

/// The text follows the research in its usual order, and promises no level that needs a step left out.
bool consoleOnSale(const GameDate& g) {
  const int consoles = g.GameConsoleLevel;
  // The generation cap is tested first, so no amount of research puts a level on sale beyond it.
  if (consoles >= consoleGeneration(g)) return false;
  // The level part of consoleShines already holds here, so this comes down to the four researches.
  if (consoles >= 40) return consoleShines(g);
  if (consoles < 10) return true;
  // From level 10 on, 攻略网站 is a must. Levels 10 to 19 need nothing more, 20 to 29 also need 还原神作
  // or 免费游戏, and 30 to 39 need 还原神作. With 攻略网站 and 免费游戏 alone, a console at 25 is on sale but one
  // at 30 is not.
  return g.done(Tech::攻略网站) &&
         (consoles < 20 || g.done(Tech::还原神作) || (consoles < 30 && g.done(Tech::免费游戏)));
}

// Assembles the sentence from fragments that depend on three flags: whether a level is on sale,
// whether 攻略网站 is done and whether the console shines. Each fragment carries its own punctuation,
// so check each combination of flags when changing one.
std::string describeConsole(const GameDate& g) {
  const bool onSale = consoleOnSale(g);
  const bool guides = g.done(Tech::攻略网站);
  const bool shines = consoleShines(g);
  // "已满级" covers two cases, the generation cap and a level still waiting for research. No cost is
  // looked up in either.
  const std::string opening = onSale ? cat("需要", facilityCost(g, Facility::游戏主机), "芯片和奥利哈康升级，")
                                     : cat("已满级", when(shines, "（", g.GameConsoleLevel, "）"), "，");
  // Without 攻略网站 a level is on sale below 10 only, so the first wording always meets a console
  // under level 10, which is why the 哈罗 remark about those levels belongs there.
  const std::string subject =
      onSale && !guides
          ? cat(when(level(g, Artefact::哈罗) > 0, ",（10级以下的游戏主机升级费用不受奇迹宝具.哈罗影响）"),
                "重要的现代文化娱乐产品，每级游戏主机")
          : "游戏主机是重要的现代文化娱乐产品，每级";
  // The word "各能" drops out only when a level is on sale and 攻略网站 is done. consoleNotes goes last
  // because its later clauses start new lines.
  return cat(opening, subject, "生产1", when(g.done(Tech::DLC地狱), "黄金、"), when(g.done(Tech::网络游戏), "氪金和"),
             "演算力，", when(shines, "每5级生产1光子，"), "提升5000文化、黄金、氪金上限，10级和30级时",
             when(!onSale || !guides, "各能"), "额外生产1查克拉",
             when(guides, "\n如果魔工智能已开发，每一级哈罗可以降低1游戏主机的升级消耗"), consoleNotes(g));
}

// Returns a fresh table by value on each call. The functions in it are stored, not run, so
// building it reads no game state.
std::vector<FacilityText> facilityTexts() {
  return {
      {.id = Facility::计算机,
       .offered = "水晶球和芯片升级，现代科技的突破性成果，",
       .body =
           [](const GameDate& g) {
             return cat("计算机等级上限随光刻机等级变动，每级消耗1W电力，生产1演算力",
                        when(g.done(Tech::开源脚本), "和生产力"), "，提升5000科学",
                        when(g.done(Tech::捆绑安装), "和黄金"),
                        "上限，如果已研发预知演算，每一级拉普拉斯之魔使升级消耗-1（最低为1）");
           },
       .secondLine = "Hello, World!"},
      {.id = Facility::四天王,
       .offered = "勇气旗帜、暗黑物质、贤者之石升级，",
       .body =
           [](const GameDate& g) {
             return cat("任命5位出色的魔族作为四天王率领大军，每级生产1演算力，提升10000魔力战力信仰上限",
                        when(level(g, Skill::四天王出阵) > 0, "\nLv5时解锁四天王训练功能"));
           },
       .secondLine = "你打倒的只是我们四天王里最弱的一个！那家伙真给四天王丢脸"},
      {.id = Facility::互联网,
       .offered =
           [](const GameDate& g) {
             // The protocol factor appears twice, as power drawn and as computing output, so the
             // two numbers rise together: bill level 1 prints 2 for both.
             return cat("禁书目录和芯片升级，使信息流通变得更方便，互联网等级上限随计算机现有等级变动，每级消耗",
                        protocolFactor(g), "W电力，生产", protocolFactor(g), "演算力",
                        when(g.done(Tech::用户条款), "，每3级生产1哲学"),
                        "，提升5000魔力和生产力上限，但是会降低2点印刷机的文化总生产（不会低于0），");
           },
       .full =
           [](const GameDate& g) {
             return cat("互联网等级上限随计算机现有等级变动，每级消耗1W电力，生产1演算力",
                        when(g.done(Tech::用户条款), "，每3级生产1哲学"),
                        "，提升5000魔力和生产力上限，但是会降低2点印刷厂的文化总生产（不会低于0），");
           },
       .body =
           [](const GameDate& g) {
             return cat("如果已研发预知演算，每一级拉普拉斯之魔使升级消耗-1（最低为1）", protocolNote(g));
           }},
      {.id = Facility::三百魔委员会,
       .offered = "绯绯色金和殉葬品升级，",
       .body =
           "暗中操控人类发展的幕后组织，等级上限随魔教等级变动，如果已研发预知演算，每一级拉普拉斯之魔使升级消耗-1（最低为1）\n"
           "每级三百魔委员会生产1演算力，降低2点奴隶买卖消耗的文化，10级以上时奴隶买卖升级为人类牧场，固定消耗10文化生产1黄金和灵魂，20级以上时人类牧场生产2黄金和灵魂"},
      {.id = Facility::宇航局,
       .offered = "禁书目录和精炼油升级，",
       .body =
           [](const GameDate& g) {
             return cat("探索太空的机构，等级上限随化工基地等级变动，宇航局每级提升1演算力",
                        when(g.done(Tech::载魔航天), "，减轻1%位面斥力的影响"),
                        "，每一级天阳至宁使升级消耗-1（最低为1）");
           }},
      {.id = Facility::GPS导航,
       .offered = "大马士革钢和精炼油升级，",
       .body =
           "可以通过太空的无线信号提供精准定位，等级上限随宇航局等级变动，3级以下时没有效果，4级以上时每级生产1演算力，并提升寻找龙珠的效果，每一级天阳至宁使升级消耗-1（最低为1）"},
      {.id = Facility::自由魔神像,
       .offered = "石材升级，高举地狱业火，象征世界和平的雕像，每级生产1查克拉，等级上限等于已完成结局的数量",
       .full =
           "高举地狱业火，象征世界和平的雕像，每级生产1查克拉，根据已完成结局的数量会增加等级上限（部分结局不增加）"},
      {.id = Facility::MIB,
       .offered = "勇气旗帜和兵粮丸升级，",
       .body =
           [](const GameDate& g) {
             // Both notes may be empty, one may show or both may; as each brings its own newline,
             // no separator is needed here.
             return cat(
                 "全称是Monster In Black，处理特殊任务的神秘组织，等级上限随纪念碑等级变动，每级生产1荣誉和演算力，提升5000荣誉上限",
                 maskNote(g), cardNote(g, Card::隐者, "加倍（最多计算50级）"));
           }},
      {.id = Facility::核子加工设施,
       .offered = "贤者之石和奥利哈康升级，",
       .body =
           [](const GameDate& g) {
             // The combined cap needs the theory researched and at least one 超魔导锅炉. If either is
             // lacking, the text names 化工基地 alone.
             return cat("可以加工核燃料，等级上限",
                        g.done(Tech::核聚变理论) && level(g, Project::超魔导锅炉) > 0
                            ? "为化工基地与超魔导锅炉的合计等级"
                            : "与化工基地等级相同",
                        "，每级生产1放射素，提升10000放射素上限");
           }},
      {.id = Facility::树形图设计者,
       .offered = "水晶球、绯绯色金、芯片升级，",
       .body =
           "放置于太空的超级计算机，等级上限与光刻机等级相同，每级生产5演算力，提升20000科学和生产力上限，每一级天阳至宁和哈罗都会降低树形图设计者的升级消耗（不会低于5，基础消耗每级+5）"},
      {.id = Facility::NERV,
       .offered = "禁书目录、绯绯色金、SSR卡片升级，",
       .body =
           [](const GameDate& g) {
             return cat(
                 "魔王军直属特务机关，对策人类超级武器的研究组织，等级上限为市政厅等级*5，每级生产1演算力，提升10000魔水晶上限，如果有对应等级的人类补完计划政策在实行，则额外生产1演算力",
                 maskNote(g));
           }},
      {.id = Facility::空间站,
       .offered = "大马士革钢、精炼油、兵粮丸升级，",
       .body =
           [](const GameDate& g) {
             // 太阳帆 doubles the printed rate, so ten levels stand for 20 honour and photons a
             // second instead of 10.
             return cat("位于宇宙轨道的研究机构，等级上限为宇航局等级，每级每秒生产", g.done(Tech::太阳帆) ? 2 : 1,
                        "荣誉和光子，提升5000科学和光子上限，每一级天阳至宁会降低空间站的升级消耗（不会低于1)",
                        cardNote(g, Card::星, "加倍（最多50级）"));
           }},
      {.id = Facility::七十二柱魔神,
       .offered = "勇气旗帜和暗黑物质升级，",
       .body =
           [](const GameDate& g) {
             // With the fixed cap of 72, the step of 24 levels is reached three times, at 24, 48
             // and 72, which makes +3 to the single cap at most.
             return cat(
                 "等级上限固定为72，每级使万魔殿合计上限+1，每一级所罗门之匙会降低七十二柱魔神的升级消耗（不会低于1)\n"
                 "<color='blue'>如果经验.神学理论Lv1以上</color>，每24级使万魔殿单项上限+1，并且72级时额外生产1查克拉",
                 hellGateNote(g));
           }},
      {.id = Facility::社交平台,
       .offered = "禁书目录和芯片升级，",
       .body =
           [](const GameDate& g) {
             return cat(
                 "社交平台等级上限为", socialNetworkLimit(g), "，每级生产1演算力", when(g.done(Tech::键盘侠), "、战力"),
                 when(g.done(Tech::名作之壁), "、黄金"), "，提升5000文化、生产力上限",
                 when(level(g, ShortBill::评论轰炸) > 0, "\n由于短期议案.评论轰炸的效果，每3级消耗1文化，生产1氪金"));
           }},
      {.id = Facility::株式会社KC,
       .offered = "贤者之石和SSR卡片升级，",
       .body =
           [](const GameDate& g) {
             // Two separate researches set the two numbers. With neither, a level matched by a
             // working 印刷厂 gives 1+1 computing; with both it gives 2+2. 黑暗游戏 is tested twice
             // because it adds souls to the output and to the cap.
             return cat("发行集换卡及相关设备的机构，每级生产", g.done(Tech::口胡之术) ? 2 : 1, "演算力",
                        when(g.done(Tech::黑暗游戏), "、1灵魂"), when(g.done(Tech::K语言), "、科学"), "，提升5000魔力",
                        when(g.done(Tech::黑暗游戏), "、灵魂"), "、氪金上限，如果有对应等级的印刷厂在工作，额外生产",
                        g.done(Tech::骑乘决斗) ? 2 : 1, "演算力");
           },
       .secondLine = "社长是海龙族著名经济学家 海马濑龙"},
      {.id = Facility::小型动力炉, .offered = "精炼油、锎、混沌体升级，", .body = describeEngine},
      {.id = Facility::暗部,
       .offered = "勇气旗帜、悖论命题升级，",
       .body =
           [](const GameDate& g) {
             return cat(
                 "暗部的等级上限为MIB的等级，进行谍报侦查的秘密组织，每级生产1演算力和哲学，降低1%位面斥力的影响",
                 maskNote(g));
           }},
      {.id = Facility::IF力场,
       .offered = "大马士革钢、未元物质、混沌体升级，",
       .body =
           "IF力场的等级上限为粒子发生器等级*2，可以阻碍电磁波和粒子流动的力场，在科学和军事领域都有发展前景\n"
           "IF力场每级每秒消耗5W电力，提升10000战力、科学、放射素、光子上限，如果有对应等级的光学实验室在工作，则额外生产1光子"},
      {.id = Facility::心之怪盗团,
       .offered = "水晶球、小徽章升级，",
       .body =
           [](const GameDate& g) {
             return cat(
                 "心之怪盗团的等级上限为霸业.MIB的等级，盗取人类心中的秘宝而改变人类行为的迷之组织\n"
                 "心之怪盗团每级生产1哲学和演算力，提升5000哲学上限",
                 maskNote(g));
           }},
      {.id = Facility::缇洛制药,
       .offered = "禁书目录和兵粮丸升级，",
       .body =
           [](const GameDate& g) {
             // The sentences explain up to three computing per level, one basic and one for each
             // matching policy, while pharmacyYield supplies the total for the current state.
             return cat(
                 "缇洛制药的等级上限为医科院的等级，可以通过文化作品达到药物作用的神奇机构\n"
                 "缇洛制药每级生产1演算力；如果有对应等级的政策.文艺创作在工作，则额外生产1演算力；如果有对应等级的政策.抗人雷剧在工作，则再额外生产1演算力（目前效果为+",
                 pharmacyYield(g), "）");
           }},
      {.id = Facility::LoveLive,
       .offered = "绯绯色金和SSR卡片升级，LoveLive的等级上限为工程.调停局的等级*5，",
       .full = "LoveLive的等级上限为调停局的等级*5，",
       .body = "面向青少年魔族的选秀活动，好像把普通商品印上偶像形象就能卖的更贵，封入投票券就能大幅增加销量\n"
               "LoveLive每级生产1文化、信仰、黄金",
       .secondLine = "传闻有【参与的学生，其学校都会面临废校危机】的诅咒..."},
      {.id = Facility::月面矿场,
       .offered = "金刚砂、大马士革钢、锎升级，",
       .body =
           [](const GameDate& g) {
             return cat(
                 "月面矿场的等级上限为史诗.月面基地的等级*5\n"
                 "月面矿场每级生产2石材和放射素，提升5000石材和放射素的上限",
                 cardNote(g, Card::月, "加倍"));
           }},
      {.id = Facility::财团B,
       .offered = "勇气旗帜、绯绯色金、小徽章升级，",
       .body = "在各个文化领域都有涉及的企业，财团B的等级上限为塑料厂、魔映动画厂、游戏主机的合计等级\n"
               "每级生产1黄金、荣誉、演算力，提升5000黄金上限\n"
               "当等级高于41时，每一级奇迹宝具.人格面具能降低1升级消耗（不会低于41）"},
      {.id = Facility::成为小说家吧,
       .offered = "以太币升级，",
       .body =
           [](const GameDate& g) {
             return cat(
                 "可以让用户自由投稿发表文化作品的网站，优秀作品还会被出版社邀约出版，等级上限为魔族日报等级*5\n"
                 "每级生产1文化和哲学，并且抵消1级互联网对印刷厂的影响（不会低于0），提升5000文化和哲学上限",
                 when(g.done(Tech::为了迎合潮流而给作品起长标题), "，减轻1%位面斥力影响"));
           },
       .secondLine = "其中特别流行转生成人类，到无法使用魔法的世界，当学生或者社畜的文章"},
      {.id = Facility::Channel2,
       .offered = "芯片和悖论命题升级，",
       .body =
           [](const GameDate& g) {
             return cat(
                 "涵盖各个方面的大型留言板，允许匿名自由发表内容，等级上限为霸业.互联网的等级\n"
                 "根据已完成的结局，产生不同的效果，效果叠加\n"
                 "小薄本大流行；生产1文化；该页无法显示：生产1科学；手滑了：生产1魔力；魔族安居乐业：生产1生产力；魔族表示强烈谴责：生产1信仰；肥宅育成计划：生产1食物；一半的世界：生产1荣誉",
                 cardNote(g, Card::命运之轮, "变为2倍（最多计算30级）"));
           }},
      {.id = Facility::星链卫星,
       .offered = "芯片、大马士革钢、精炼油升级星链卫星，通过近地轨道卫星为地面提供网络服务，",
       .full = "星链卫星通过近地轨道卫星为地面提供网络服务，",
       .body =
           [](const GameDate& g) {
             // Both printed figures already include the factor: at bill level 2 they read 3, and
             // protocolNote then explains where the 3 comes from.
             return cat("等级上限为霸业.宇航局的等级，每级消耗", protocolFactor(g), "W电力，生产", protocolFactor(g),
                        "演算力，提升5000生产力、荣誉、光子上限，每一级天阳至宁使升级消耗-1（最低为2）",
                        protocolNote(g));
           }},
      {.id = Facility::空间望远镜,
       .offered = "水晶球、大马士革钢、奥利哈康升级空间望远镜，在外太空部署卫星以观测从地球难以观测的天体，",
       .full = "空间望远镜在外太空部署卫星以观测从地球难以观测的天体，",
       .body =
           "等级上限为工程.粒子发生器的等级*3，每级生产1科学和光子，提升5000科学、光子上限，每一级天阳至宁使升级消耗-1（最低为2）"},
      {.id = Facility::NicoNico,
       .offered = "禁书目录、暗黑物质、小徽章，升级NicoNico，以亚文化为主的视频网站，",
       .full = "NicoNico是以ACG文化为主的视频网站，",
       .body = "等级上限为霸业.2CH的等级，每级生产1文化和演算力，每3级生产1哲学，提升5000文化和哲学上限"},
      {.id = Facility::WhiteRoom,
       .offered = "水晶球、勇气旗帜、悖论命题，升级WhiteRoom，",
       .body =
           "精英教育机构，但是被指存在各种魔权问题导致无法公开招生，等级上限为生产.学校的等级，每级生产1荣誉、哲学，提升5000荣誉和哲学上限"},
      {.id = Facility::DecaDence,
       .offered = "金刚砂、兵粮丸、小徽章，升级DecaDence，可以操作虚拟角色和人类合作击败敌人的游戏设施，",
       .full = "DecaDence是可以操作虚拟角色和人类合作击败敌人的游戏设施，",
       .body =
           [](const GameDate& g) {
             return cat("等级上限为政治.", g.Committee300Level < 20 ? "奴隶买卖" : "人类牧场",
                        "的等级，每级生产1氪金、魔水晶，提升5000氪金、魔水晶上限");
           },
       .secondLine = "人类NPC通常被安排从事苦力及炮灰工作"},
      {.id = Facility::NewType聊天室,
       .offered = "未元物质、混沌体、悖论命题，升级NewType聊天室，不需要其他通讯设施，",
       .full = "NewType聊天室是不需要其他通讯设施，",
       .body = "新魔族互相就可以用意识沟通的虚幻场所，并没有实体，等级上限为史诗.模拟仓的等级，每级生产3演算力、哲学"},
      {.id = Facility::木口直播,
       .offered =
           "禁书目录、小徽章，升级木口直播，组织艺人使用虚拟形象进行网络直播的媒体，等级上限为霸业.NicoNico的等级，每级生产2荣誉，提升5000荣誉、哲学上限",
       .full =
           "木口直播是组织艺人使用虚拟形象进行网络直播的媒体，等级上限为霸业.NicoNico的等级，每级生产2荣誉，提升5000文化、荣誉、哲学上限"},
      {.id = Facility::开罗尔网络,
       .offered =
           "未元物质、混沌体升级，利用开罗尔物质开发的生产通信系统，等级上限为电力.反重力实验室的等级，每级生产1演算力，降低1%位面斥力影响，",
       .full =
           "利用开罗尔物质开发的生产通信系统，等级上限为电力.反重力实验室的等级，每级生产2演算力，降低2%位面斥力影响，",
       .body = "提升10000生产力上限"},
  };
}

// Joins the pieces in a fixed order. The state is looked at on each call, so a topic switches
// wording as soon as the facility reaches its cap.
std::string describe(const Facts& facts, const FacilityText& text) {
  if (isMaxed(facts.g, text.id)) return cat("已满级，", text.full(facts), text.body(facts));
  // The cost stands directly before `offered`, which therefore has to open with the materials: a
  // cost of 30 gives "需要30禁书目录和芯片升级，".
  return cat("需要", facilityCost(facts.g, text.id), text.offered(facts), text.body(facts));
}

}  // namespace

Topics facilityTopics() {
  // The console topic's name is written by hand, as it has no row in the table. Adding a row for
  // it would create a second topic for the same facility.
  Topics topics = {
      {.name = "游戏主机help", .text = describeConsole},
      {.name = "魔王安全卫士help",
       .text = "消耗20演算力，给你的游戏带来全面安全服务\n"
               "\n"
               "可以向地球神龙许愿来卸载"},
      {.name = "卸载魔王安全卫士help",
       .text = "进入魔王安全卫士的卸载界面，不会增加龙珠许愿次数\n"
               "<color='blue'>卸载过程中如果取消了卸载，或关闭游戏，也会消耗全部龙珠</color>"},
      {.name = "AI核心help",
       .text = "AI核心没有等级，每经过1秒会增加1%AI分析，当达到100%时，全局倍率衰减上限+10%\n"
               "<color='blue'>使用积蓄力量后，AI分析清零</color>"},
  };
  for (const FacilityText& text : facilityTexts()) {
    // The lambda copies the row. The table is a temporary that dies with the loop, so a captured
    // reference would dangle by the time the text is asked for.
    topics.push_back({.name = cat(nameOf(text.id), "help"),
                      .text = [text](const Facts& facts) { return describe(facts, text); },
                      .secondLine = text.secondLine});
  }
  return topics;
}

}  // namespace kelvoran
