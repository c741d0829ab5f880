#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/state/building.h"
#include "core/state/crafting_items.h"
#include "core/state/enum_array.h"
#include "core/state/governance_items.h"
#include "core/state/industry_items.h"
#include "core/state/military_items.h"
#include "core/state/overlord_items.h"
#include "core/state/prestige_items.h"
#include "core/state/resource.h"
#include "core/state/tech.h"

namespace kelvoran {

/// A policy or a power unit: how much of it the realm has, and how much of that is switched on.
struct Holding {
  int owned = -1;  ///< -1 while locked.
  int inUse = 0;

  bool operator==(const Holding&) const = default;
};

/// An engineer project: its level, and what has been paid towards the next.
struct Progress {
  int level = -1;  ///< -1 while locked.
  int invested = 0;

  bool operator==(const Progress&) const = default;
};

/// The whole state of a game; a fresh one is a new game. Members are named after their keys in the save (fields.cpp),
/// and arrays have their saved length, which often leaves elements to spare.
struct GameDate {
  GameDate();
  bool operator==(const GameDate&) const;

  /// -1 locked, 0 offered, 1 done.
  int& state(Tech tech) { return techs[tech]; }
  int state(Tech tech) const { return techs[tech]; }
  bool done(Tech tech) const { return techs[tech] > 0; }
  /// Offers a locked item; one that is already offered or done stays as it is.
  void reveal(Tech tech) {
    if (techs[tech] < 0) techs[tech] = 0;
  }

  int& level(Building building);
  int level(Building building) const;
  int& level(Facility facility);
  int level(Facility facility) const;
  int& level(Artefact artefact) { return artefacts[artefact]; }
  int level(Artefact artefact) const { return artefacts[artefact]; }

  bool& achieved(Achievement achievement);
  bool achieved(Achievement achievement) const;

  bool under(Trial trial) const { return Challenge[trial] > 0; }
  bool upright(Card card) const { return ArcanaLv[card] == 1; }
  bool reversed(Card card) const { return ArcanaLv[card] == -1; }

  /// Whether the building holds an expansion permit; only those up to 祭坛 can.
  bool permitted(Building building) const { return building <= Building::祭坛 && Extension[building]; }
  /// Permits spent on 公有用地, which raises the resource caps.
  int& publicLand() { return ExtensionEX[0]; }
  int publicLand() const { return ExtensionEX[0]; }
  /// Permits spent on 万魔殿用地, which raises the cap on the temples' total level.
  int& templeLand() { return ExtensionEX[1]; }
  int templeLand() const { return ExtensionEX[1]; }

  bool& autoCraft(Material material) {
    return material == Material::悖论命题 ? MiracleAuto2[0] : MiracleAuto[number(material)];
  }
  bool autoCraft(Material material) const {
    return material == Material::悖论命题 ? MiracleAuto2[0] : MiracleAuto[number(material)];
  }
  int& autoBuild(Plant plant) { return AutoLvupE[number(plant)]; }
  int autoBuild(Plant plant) const { return AutoLvupE[number(plant)]; }
  int& autoBuild(Consumer consumer) { return AutoLvupE[consumerSwitches + number(consumer)]; }
  int autoBuild(Consumer consumer) const { return AutoLvupE[consumerSwitches + number(consumer)]; }
  /// Whether faith is donated automatically.
  bool& autoDonate() { return EngineerAuto.elements[0]; }
  bool autoDonate() const { return EngineerAuto.elements[0]; }

  /// The sum of the temples' levels.
  int& templeTotal() { return MaTempleLv.elements[0]; }
  int templeTotal() const { return MaTempleLv.elements[0]; }
  bool& endedThisRound() { return End.elements[0]; }
  bool endedThisRound() const { return End.elements[0]; }
  /// The training 查克拉生产.
  int& chakraIncomeLevel() { return chakraBuff1.elements[0]; }
  int chakraIncomeLevel() const { return chakraBuff1.elements[0]; }
  /// The training 查克拉上限.
  int& chakraCapLevel() { return chakraBuff2.elements[0]; }
  int chakraCapLevel() const { return chakraBuff2.elements[0]; }
  int& freeFormPoints() { return ThreeChanges.elements[0]; }
  int freeFormPoints() const { return ThreeChanges.elements[0]; }

  int& houseSeats() { return MP[0]; }
  int houseSeats() const { return MP[0]; }
  int& seatsEarned(DailyTask task) { return MP[number(task)]; }
  int seatsEarned(DailyTask task) const { return MP[number(task)]; }
  int& doneToday(DailyTask task) { return MP[dailyTaskFlags + number(task)]; }
  int doneToday(DailyTask task) const { return MP[dailyTaskFlags + number(task)]; }

  PerResource<int> stock;

  // The clock.
  int timebug = 0;              ///< 1 once the device's clock was found set back in this round.
  std::int64_t NowTime = 0;     ///< The device's clock at the last step, in seconds.
  std::int64_t Nettime = 0;     ///< The highest that NowTime has been.
  std::int64_t ADDayTime = 0;   ///< Adverts watched today.
  std::int64_t NDBDayTime = 0;  ///< Wishes for rare resources today.
  std::int64_t KillHeroCD = 0;  ///< Only carried through saves.
  std::string DateYMD;          ///< The local date at the last step.
  float GameVer = 1.5F;         ///< The version that last saved this game.

  // Building levels. The first four creatures are -1 until they are tamed.
  int SlmLevel = -1;            ///< 史莱姆
  int BatLevel = -1;            ///< 蝙蝠
  int GoblinLevel = -1;         ///< 哥布林
  int MajoLevel = -1;           ///< 魔女
  int WarehouseLevel = 0;       ///< 仓库
  int BarracksLevel = 0;        ///< 军营
  int MonkeyLevel = 0;          ///< 猿猴
  int TreeLevel = 0;            ///< 树妖
  int MouseLevel = 0;           ///< 老鼠
  int MainbugLevel = 0;         ///< 矿爬虫
  int ArsenalLevel = 0;         ///< 武器库
  int GraveyardLevel = 0;       ///< 墓地
  int GraveLevel = 0;           ///< 地下墓穴
  int LibraryLevel = 0;         ///< 图书馆
  int DancehillLevel = 0;       ///< 舞踏馆
  int CrowLevel = 0;            ///< 乌鸦
  int HeadlessknightLevel = 0;  ///< 无头骑士
  int PortLevel = 0;            ///< 港口
  int LighthouseLevel = 0;      ///< 灯塔
  int FishLevel = 0;            ///< 渔场
  int PirateLevel = 0;          ///< 海贼船
  int BelltowerLevel = 0;       ///< 时计塔
  int MarketLevel = 0;          ///< 市场
  int DragonRavineLevel = 0;    ///< 龙之溪谷
  int TreasuryLevel = 0;        ///< 宝物库
  int SchoolLevel = 0;          ///< 学校
  int CellLevel = 0;            ///< 地牢
  int HouseLevel = 0;           ///< 住宅区
  int WorksiteLevel = 0;        ///< 工地
  int ElDoradoLevel = 0;        ///< 黄金国
  int SoultowerLevel = 0;       ///< 招魂塔
  int SandhellLevel = 0;        ///< 流沙地狱
  int PoststationLevel = 0;     ///< 驿站
  int PyramidLevel = 0;         ///< 金字塔
  int BankLevel = 0;            ///< 银行
  int ChurchLevel = 0;          ///< 魔教堂
  int UnionLevel = 0;           ///< 冒险者工会
  int ObservatoryLevel = 0;     ///< 天文台
  int SewerLevel = 0;           ///< 地下水路
  int ArchaeologicalLevel = 0;  ///< 考古站
  int AltarLevel = 0;           ///< 祭坛
  int DollLevel = 0;            ///< 人偶
  int VolcanicMineLevel = 0;    ///< 火山矿场
  int CerberusLevel = 0;        ///< 三头犬巢穴
  int FreezerLevel = 0;         ///< 冷藏库
  int HairymanLevel = 0;        ///< 长毛人部落
  int JinjaLevel = 0;           ///< 魔神社
  int BiochemistryLevel = 0;    ///< 生化实验室
  int OwlLevel = 0;             ///< 猫头鹰
  int ElectronLevel = 0;        ///< 电子厂
  int PlasticLevel = 0;         ///< 塑料厂
  int MirrorLevel = 0;          ///< 镜之城
  int OrcsLevel = 0;            ///< 兽人部落
  int MaAniLevel = 0;           ///< 魔映动画厂
  int HospitalLevel = 0;        ///< 医科院
  int SnakeLevel = 0;           ///< 蛇妖
  int ServerLevel = 0;          ///< 服务器机房
  int GhostsNightLevel = 0;     ///< 百鬼夜行
  int RefugeLevel = 0;          ///< 避难所
  int ObeliskLevel = 0;         ///< 方尖碑
  int WolfLevel = 0;            ///< 狼人部落
  int DBaseLevel = 0;           ///< 次元基地
  int SeabedMineLevel = 0;      ///< 海底矿场
  int SnacksLevel = 0;          ///< 零食厂
  int ArenaLevel = 0;           ///< 斗技场
  int CasinoLevel = 0;          ///< 博弈场
  int PrinnyLevel = 0;          ///< 普利尼教育营
  int NinjaLevel = 0;           ///< 忍者村
  int MSIndustryLevel = 0;      ///< 魔科重工
  int EverythingLevel = 0;      ///< 万事屋
  int GardenLevel = 0;          ///< 植物园
  int ReincarnationLevel = 0;   ///< 转生管理局
  int RPGrsLevel = 0;           ///< RPG不动产
  int ValhallaLevel = 0;        ///< 英灵殿
  int DraskelinLevel = 0;       ///< Draskelin
  int EconomicZoneLevel = 0;    ///< 魔属经济区
  int LabyrinthLevel = 0;       ///< 拉比林斯城
  int ZergLevel = 0;            ///< 异虫母巢
  int PalWordLv = 0;            ///< 帕鲁世界
  int FarmLevel = 0;            ///< 农场
  int LoggingcampLevel = 0;     ///< 伐木场
  int QuarryLevel = 0;          ///< 采石场
  int IronoreLevel = 0;         ///< 铁矿场
  int MagicMineLevel = 0;       ///< 魔石矿
  int BabelLevel = 0;           ///< 巴别塔
  int EndymionLevel = 0;        ///< 魔法都市
  int CoalMineLevel = 0;        ///< 煤矿
  int TempleLevel = 0;          ///< 神庙
  int BaseCarLevel = 0;         ///< 基地车
  int OpticalCableLevel = 0;    ///< 海底光缆
  int BlackHeartLevel = 0;      ///< 迷宫黑心企业
  int KaijinLevel = 0;          ///< 怪人开发部

  // The overlord's buildings.
  int ComputerLevel = 0;      ///< 计算机
  int FourKingLevel = 0;      ///< 四天王
  int NetLevel = 0;           ///< 互联网
  int GameConsoleLevel = 0;   ///< 游戏主机
  int Committee300Level = 0;  ///< 三百魔委员会
  int NASALevel = 0;          ///< 宇航局
  int GPSLevel = 0;           ///< GPS导航
  int StatueFree = 0;         ///< 自由魔神像
  int MIBLevel = 0;           ///< MIB
  int NuclearLevel = 0;       ///< 核子加工设施
  int TreeDiagramLevel = 0;   ///< 树形图设计者
  int NERVLevel = 0;          ///< NERV
  int SpaceStationLevel = 0;  ///< 空间站
  int Solomon72Level = 0;     ///< 七十二柱魔神
  int SocialNetLevel = 0;     ///< 社交平台
  int KCLevel = 0;            ///< 株式会社KC
  int EngineLevel = 0;        ///< 小型动力炉
  int ShadowsLevel = 0;       ///< 暗部
  int IFieldLevel = 0;        ///< IF力场
  int ThiefLevel = 0;         ///< 心之怪盗团
  int TiluoLevel = 0;         ///< 缇洛制药
  int LoveLiveLevel = 0;      ///< LoveLive
  int MoonMineLevel = 0;      ///< 月面矿场
  int BandaiLevel = 0;        ///< 财团B
  int novelistLevel = 0;      ///< 成为小说家吧
  int Channel2Level = 0;      ///< Channel2
  int StarlinkLevel = 0;      ///< 星链卫星
  int TelescopeLevel = 0;     ///< 空间望远镜
  int NicoLevel = 0;          ///< NicoNico
  int WhiteRoomLevel = 0;     ///< WhiteRoom
  int DecaDenceLevel = 0;     ///< DecaDence
  int NewTypeLevel = 0;       ///< NewType聊天室
  int HoloLevel = 0;          ///< 木口直播
  int ChiralLv = 0;           ///< 开罗尔网络

  // The economy.
  int AIPower = 0;          ///< The AI core's charge, in per cent.
  int ElectricPower = 0;    ///< Generation less consumption, in watts.
  int Calculate = 0;        ///< 演算力
  int CapitalismPower = 0;  ///< Boosted ticks left.
  int Work996 = 0;          ///< 1 while overtime is switched on.
  int WorkOver = 0;         ///< The overtime account.
  int GetPowerTimes = 0;    ///< Taps of 积蓄力量 in all rounds.
  int GetPowerTimesRound = 0;
  int CapitalismTimes = 0;  ///< Boosts received in all rounds.
  int RoundCapitalismTimes = 0;

  // Research and the military.
  EnumArray<Tech, int, techCount> techs;
  std::array<int, 2> spareScience{-1, -1};   ///< Saved after the first tree; no items.
  std::array<int, 72> spareNewScience2{};    ///< Saved after the fourth tree; no items.
  int Colony = 0;                            ///< Targets conquered.
  EnumArray<Target, int, 20> Invasion;       ///< -1 locked, else the times conquered.
  EnumArray<Target, int, 20> InvasionPower;  ///< Power poured in so far.
  int InvasionAuto = -1;                     ///< The number of the target invaded automatically, or -1.
  int VSNo = 0;                              ///< Duels won.
  int VSAuto = 0;                            ///< What is paid into the duel automatically: 1 power, 2 culture, 3 both.
  std::int64_t VSPower = 0;
  std::int64_t VSCulture = 0;
  std::int64_t VStruth = 0;  ///< Duels won by culture alone in this round.
  std::int64_t VStruthAll = 0;
  std::int64_t VS17 = 0;  ///< 1 once the duel with 「 」 has been won.
  EnumArray<Trial, int, 51> Challenge;
  EnumArray<Trial, int, 51> ChallengeFinish;

  // Policies, religion and parliament.
  EnumArray<Policy, Holding, 34, 1> Politics;
  EnumArray<PolicyExtra, Holding, 9, 1> PoliticsEX;
  int TariffAllLv = 0;         ///< 关税
  int ManaGather = 0;          ///< 魔力聚集
  int Lv30Num = 0;             ///< Buildings at level 30 or more.
  int COCMP = 0;               ///< 商会议员
  int WitchCult = 0;           ///< 魔女教
  int AllFaith = 0;            ///< The faith pool, up to a thousand million.
  std::int64_t AllFaith2 = 0;  ///< The rest of the faith pool.
  int ReligionLevel = 0;
  int ReligionEXP = 0;
  EnumArray<LongBill, int, 51> ParliamentLvLong;
  EnumArray<ShortBill, int, 51> ParliamentLvShort;
  std::array<int, 11> MP{};  ///< See houseSeats, seatsEarned and doneToday.
  int ElectionTimes = 0;

  // Permits and automatic levelling (1 is on).
  EnumArray<Building, bool, 50> Extension;  ///< Too short for the later buildings: read it through permitted.
  std::array<int, 11> ExtensionEX{};        ///< See publicLand and templeLand.
  EnumArray<Building, int, 121> AutoLvup;
  std::array<int, 101> AutoLvupE{};  ///< See autoBuild.
  EnumArray<Policy, int, 51> AutoLvupP;
  EnumArray<Temple, int, 51> AutoLvupT;

  // Crafting.
  EnumArray<Material, int, 20, 1> MiracleA;
  EnumArray<Artefact, int, 49, 1> artefacts;  ///< The last two are no items.
  int MiracleB28Times = 0;                    ///< How often a new round has used up 智慧果实.
  int MiracleB40 = 0;                         ///< Only carried through saves.
  int MiracleAutoSet = 1;                     ///< The automatic batch: 1 one unit, 2 half the stock, 3 all of it.
  std::array<bool, 20> MiracleAuto{};         ///< See autoCraft.
  std::array<bool, 10> MiracleAuto2{};
  int KnifeLv = 0;                  ///< The rank of 屠人宝刀; 0 while not owned.
  std::array<int, 11> KnifeData{};  ///< The steps done towards its next rank.

  // Rounds, and what outlasts them.
  int mode = 1;  ///< 2 if the round began with the World War head start.
  int PlayRound = 1;
  int GameTime = 0;  ///< Seconds played in all rounds.
  int RoundTime = 0;
  int Exp = 0;     ///< Experience not yet spent.
  int SExp = 0;    ///< Transcendence points not yet spent.
  int MaCode = 0;  ///< 魔典
  EnumArray<Perk, int, 18, 1> perks;
  EnumArray<Skill, int, 50> SExpLv;
  EnumArray<Form, int, 4> ThreeChanges;
  int ThreeChangesR = 0;          ///< 1 once the forms were chosen afresh in this round.
  std::array<bool, 41> Memory{};  ///< See achieved.
  std::array<bool, 41> Memory2{};
  EnumArray<Ending, bool, 21> End;

  // Industry.
  EnumArray<Plant, Holding, 13, 1> GetElectric;
  EnumArray<Consumer, Holding, 22, 1> UseElectric;
  EnumArray<Project, Progress, 19, 1> Engineer;
  Progress EngineerEX1{.level = 0};  ///< 潘多拉魔盒
  Progress EngineerEX2{.level = 0};  ///< 精神时间屋
  Progress EngineerEX3;              ///< 豆腐渣工程
  EnumArray<Project, bool, 20> EngineerAuto;
  bool EngineerEx3Auto = false;
  int EngineerAutoSet = 5;                  ///< Automatic investment takes a full stock divided by this.
  EnumArray<EpicLine, int, 51> EpicAMaxLv;  ///< Lines built.
  EnumArray<EpicLine, int, 51> EpicAUseLv;  ///< Lines running.
  EnumArray<EpicLine, int, 51> EpicANum;    ///< Units held.
  EnumArray<EpicLine, int, 51> EpicARate;   ///< Progress towards the next unit.
  EnumArray<EpicStructure, int, 51> EpicBLv;
  std::int64_t Poetry = 0;  ///< 诗学

  // Dragon balls.
  int DBType = 0;               ///< The kind being collected: 0 Earth, 1 Namek.
  int DragonBall = 0;           ///< Earth balls held.
  int NDB = 0;                  ///< Namek balls held.
  int DragonBallGuarantee = 0;  ///< The pity account of the roll for a ball.
  int DragonBallTimes = 0;      ///< Earth wishes made in all rounds.
  int DragonBallStrong = 0;     ///< Wishes of 想要变强.
  int DragonBallChakra = 0;     ///< Wishes of 提升查克拉上限.
  int DragonBallCalculate = 0;  ///< Wishes of 变得更聪明.
  bool DragonBallEnd = false;   ///< 想要统治世界 was wished, which opens the endings.
  EnumArray<WishCounter, int, 12, 1> ExpDB;
  int Safer = 0;  ///< 1 while 魔王安全卫士 is installed.

  // Chakra, temples, kings and tarot.
  EnumArray<Resource, int, 31> chakraBuff1;  ///< Production trainings of the ordinary resources.
  EnumArray<Resource, int, 31> chakraBuff2;  ///< Their cap trainings.
  EnumArray<Mastery, int, 31> chakraBuff3;
  EnumArray<Temple, int, 51> MaTempleLv;
  EnumArray<Temple, int, 51> MaTempleHighLv;  ///< The highest level ever reached.
  EnumArray<King, int, 6> SitennouLv;
  EnumArray<King, int, 6> SitennouExp;
  EnumArray<KingSkill, int, 121> SitennouSkill;  ///< A training's points, or a skill's level (-1 locked).
  EnumArray<Card, int, 26> ArcanaLv;             ///< -9 locked, -1 reversed, 0 neutral, 1 upright.

  // The interface and its settings.
  int TeachNum = 0;      ///< The tutorial step reached.
  int KillHero = 0;      ///< Heroes hunted.
  float ADCD = 0;        ///< Seconds since the last hunt; 0 once the next is ready.
  bool ADAllow = false;  ///< The player has agreed to adverts.
  int NewsRead = 0;      ///< The last announcement dismissed for good.
  float SoundV = -30;    ///< The music's volume, in dB.
  bool Set1 = true;      ///< Tapping the date gathers power.
  bool Set2 = true;      ///< Idle animations.
  bool Set3 = true;      ///< A hunt pays epic progress instead of production.
  bool Set4 = false;     ///< The advert switch.
  bool Set5 = false;     ///< New projects start on automatic investment.
  bool Set6 = true;      ///< The overlay of material counts.
  bool Set7 = false;     ///< A shortage shows a marker instead of its message.
  bool Set8 = false;     ///< New rounds take the World War head start.
  int Set9 = 0;          ///< Hiding of buttons that cannot rise: 0 off, 1 on, 2 all.
  int Set10 = 0;         ///< The date icon after an automatic save: 0 toggled, 1 hidden, 2 shown.
  bool Set11 = false;    ///< The screen never dims.
  int Set12 = 0;         ///< The chosen step of the offline cap.
  bool Set13 = true;     ///< Warn of negative incomes.
  bool Set14 = true;     ///< Pictures with help texts.

 private:
  static constexpr int consumerSwitches = 50;
  static constexpr int dailyTaskFlags = 5;
};

namespace detail {

using LevelField = int GameDate::*;

inline constexpr EnumArray<Building, LevelField, 79, number(Building::史莱姆)> tieredLevels{
    {&GameDate::SlmLevel,
     &GameDate::BatLevel,
     &GameDate::GoblinLevel,
     &GameDate::MajoLevel,
     &GameDate::WarehouseLevel,
     &GameDate::BarracksLevel,
     &GameDate::MonkeyLevel,
     &GameDate::TreeLevel,
     &GameDate::MouseLevel,
     &GameDate::MainbugLevel,
     &GameDate::ArsenalLevel,
     &GameDate::GraveyardLevel,
     &GameDate::GraveLevel,
     &GameDate::LibraryLevel,
     &GameDate::DancehillLevel,
     &GameDate::CrowLevel,
     &GameDate::HeadlessknightLevel,
     &GameDate::PortLevel,
     &GameDate::LighthouseLevel,
     &GameDate::FishLevel,
     &GameDate::PirateLevel,
     &GameDate::BelltowerLevel,
     &GameDate::MarketLevel,
     &GameDate::DragonRavineLevel,
     &GameDate::TreasuryLevel,
     &GameDate::SchoolLevel,
     &GameDate::CellLevel,
     &GameDate::HouseLevel,
     &GameDate::WorksiteLevel,
     &GameDate::ElDoradoLevel,
     &GameDate::SoultowerLevel,
     &GameDate::SandhellLevel,
     &GameDate::PoststationLevel,
     &GameDate::PyramidLevel,
     &GameDate::BankLevel,
     &GameDate::ChurchLevel,
     &GameDate::UnionLevel,
     &GameDate::ObservatoryLevel,
     &GameDate::SewerLevel,
     &GameDate::ArchaeologicalLevel,
     &GameDate::AltarLevel,
     &GameDate::DollLevel,
     &GameDate::VolcanicMineLevel,
     &GameDate::CerberusLevel,
     &GameDate::FreezerLevel,
     &GameDate::HairymanLevel,
     &GameDate::JinjaLevel,
     &GameDate::BiochemistryLevel,
     &GameDate::OwlLevel,
     &GameDate::ElectronLevel,
     &GameDate::PlasticLevel,
     &GameDate::MirrorLevel,
     &GameDate::OrcsLevel,
     &GameDate::MaAniLevel,
     &GameDate::HospitalLevel,
     &GameDate::SnakeLevel,
     &GameDate::ServerLevel,
     &GameDate::GhostsNightLevel,
     &GameDate::RefugeLevel,
     &GameDate::ObeliskLevel,
     &GameDate::WolfLevel,
     &GameDate::DBaseLevel,
     &GameDate::SeabedMineLevel,
     &GameDate::SnacksLevel,
     &GameDate::ArenaLevel,
     &GameDate::CasinoLevel,
     &GameDate::PrinnyLevel,
     &GameDate::NinjaLevel,
     &GameDate::MSIndustryLevel,
     &GameDate::EverythingLevel,
     &GameDate::GardenLevel,
     &GameDate::ReincarnationLevel,
     &GameDate::RPGrsLevel,
     &GameDate::ValhallaLevel,
     &GameDate::DraskelinLevel,
     &GameDate::EconomicZoneLevel,
     &GameDate::LabyrinthLevel,
     &GameDate::ZergLevel,
     &GameDate::PalWordLv}};

inline constexpr EnumArray<Building, LevelField, 13, number(Building::农场)> unlimitedLevels{
    {&GameDate::FarmLevel, &GameDate::LoggingcampLevel, &GameDate::QuarryLevel, &GameDate::IronoreLevel,
     &GameDate::MagicMineLevel, &GameDate::BabelLevel, &GameDate::EndymionLevel, &GameDate::CoalMineLevel,
     &GameDate::TempleLevel, &GameDate::BaseCarLevel, &GameDate::OpticalCableLevel, &GameDate::BlackHeartLevel,
     &GameDate::KaijinLevel}};

inline constexpr EnumArray<Facility, LevelField, 34, number(Facility::计算机)> facilityLevels{
    {&GameDate::ComputerLevel,     &GameDate::FourKingLevel,  &GameDate::NetLevel,         &GameDate::GameConsoleLevel,
     &GameDate::Committee300Level, &GameDate::NASALevel,      &GameDate::GPSLevel,         &GameDate::StatueFree,
     &GameDate::MIBLevel,          &GameDate::NuclearLevel,   &GameDate::TreeDiagramLevel, &GameDate::NERVLevel,
     &GameDate::SpaceStationLevel, &GameDate::Solomon72Level, &GameDate::SocialNetLevel,   &GameDate::KCLevel,
     &GameDate::EngineLevel,       &GameDate::ShadowsLevel,   &GameDate::IFieldLevel,      &GameDate::ThiefLevel,
     &GameDate::TiluoLevel,        &GameDate::LoveLiveLevel,  &GameDate::MoonMineLevel,    &GameDate::BandaiLevel,
     &GameDate::novelistLevel,     &GameDate::Channel2Level,  &GameDate::StarlinkLevel,    &GameDate::TelescopeLevel,
     &GameDate::NicoLevel,         &GameDate::WhiteRoomLevel, &GameDate::DecaDenceLevel,   &GameDate::NewTypeLevel,
     &GameDate::HoloLevel,         &GameDate::ChiralLv}};

constexpr LevelField levelField(Building building) {
  return isUnlimited(building) ? unlimitedLevels[building] : tieredLevels[building];
}

}  // namespace detail

inline int& GameDate::level(Building building) { return this->*detail::levelField(building); }
inline int GameDate::level(Building building) const { return this->*detail::levelField(building); }
inline int& GameDate::level(Facility facility) { return this->*detail::facilityLevels[facility]; }
inline int GameDate::level(Facility facility) const { return this->*detail::facilityLevels[facility]; }

inline bool& GameDate::achieved(Achievement achievement) {
  const auto index = static_cast<std::size_t>(achievement);
  return index < Memory.size() ? Memory[index] : Memory2[index - Memory.size()];
}

inline bool GameDate::achieved(Achievement achievement) const {
  const auto index = static_cast<std::size_t>(achievement);
  return index < Memory.size() ? Memory[index] : Memory2[index - Memory.size()];
}

}  // namespace kelvoran
