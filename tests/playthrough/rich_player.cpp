/*
 * Drives whole rounds with stores that are refilled over and over, so that play is held up by what
 * is unlocked rather than by prices. One pass visits each part of the realm in turn, and passes
 * repeat until a goal holds or the record stops moving. aim_ bends a few steps of a pass towards
 * one ending. Along the way the names of the screens that were opened are gathered, so that those
 * left unseen can be told at the end.
 */
#include "playthrough/rich_player.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/buildings/buildings.h"
#include "core/economy/dragon_balls.h"
#include "core/main_controller.h"
#include "drive/names.h"
#include "governance/miracle.h"
#include "governance/politics.h"
#include "governance/restart.h"
#include "help/help.h"
#include "interface/ad_buff.h"
#include "realm/chakra.h"
#include "realm/electric.h"
#include "realm/end.h"
#include "realm/engineer.h"
#include "realm/epic.h"
#include "realm/epic_structures.h"
#include "realm/overlord.h"
#include "realm/pandaemonium.h"
#include "realm/projects.h"
#include "realm/wishes.h"
#include "research/campaign.h"
#include "research/science.h"
#include "settings.h"

namespace kelvoran {
namespace {

constexpr int plenty = 1'000'000;
/// A level of a project is worth this many full stores, and no more.
constexpr int storesPerProjectLevel = 30;
constexpr int mostPours = 200;
constexpr int religionWanted = 12;

/// The fights ask for calculation power, so what uses it up is left alone.
bool eatsCalculation(Policy policy) {
  using enum Policy;
  constexpr Policy hungry[] = {寻找龙珠, 次元调查队, 新元素合成, 翻译人类文献, 圣杯战争};
  return std::ranges::count(hungry, policy) > 0;
}

bool isLaboratory(Consumer consumer) {
  using enum Consumer;
  constexpr Consumer calculating[] = {印刷厂,     弗兰肯实验室, 广播电台,   雷达,
                                      原子实验室, 量子实验室,   西比拉系统, 反重力实验室};
  return std::ranges::count(calculating, consumer) > 0;
}

/// The record without what is topped up or runs on by itself.
GameDate progressOf(GameDate g) {
  // Whatever changes without the player belongs here. Left in, it could make an idle pass look
  // like progress, and playUntil would not give up.
  g.stock = {};
  g.MiracleA = {};
  g.EpicANum = {};
  g.EpicARate = {};
  g.Poetry = g.NowTime = g.Nettime = 0;
  g.GameTime = g.RoundTime = g.AIPower = g.AllFaith = g.MaCode = g.Exp = 0;
  g.ADCD = 0;
  return g;
}

}  // namespace

RichPlayer::RichPlayer() : steward(player, [this] { topUp(); }) {
  // The start panel asks first over what an older version left, which the player declines, and over a save that
  // stands on a disk that is not there, which the player moves aside to begin anew.
  const Path save = player.files().dataFolder() / "Save";
  std::filesystem::create_directories(save);
  std::ofstream(save / "SaveDate2.sav").put('x');
  player.relaunch(0);
  steward.tap("OpenOldBackup");
  steward.tap("OldBackup/Close");
  noteWhatWasOpened();
  std::filesystem::remove(save / "SaveDate2.sav");
  std::filesystem::create_symlink(save / "usb" / "SaveDataV2.sav", save / "SaveDataV2.sav");
  player.relaunch(0);
  steward.tap("buttonNewGame");
  steward.tap("NewGameAnyway");
  steward.wait(0.1);
  topUp();
  steward.tameCreatures();
}

void RichPlayer::topUp() {
  GameDate& g = player.record();
  g.stock = ui().useMain.economy.Limit;
  // Has to follow the line above, which overwrites the whole stock.
  g.stock[chakra] = 100 * plenty;
  g.MiracleA.fill(plenty);
  for (const EpicLine line : all<EpicLine>()) g.EpicANum[line] = 1'000;
  // That is 1'000'000'000, still within a 32-bit int, which ends at 2'147'483'647.
  g.AllFaith = 1'000 * plenty;
  g.MaCode = g.SExp = 100;
  g.Exp = plenty;
  g.DragonBall = g.NDB = fullSetOfBalls;
}

// The goal is asked before each pass, so one already met costs nothing. The comparison spans only
// the spending, so what changes during the wait is not taken for progress. Three idle passes in a
// row end the attempt with false; a pass that gets anywhere starts the count anew.
bool RichPlayer::playUntil(const std::function<bool()>& goal) {
  for (int idlePasses = 0; !goal(); steward.wait(0.6)) {
    const GameDate before = progressOf(g());
    spendOnEverything();
    idlePasses = progressOf(g()) == before ? idlePasses + 1 : 0;
    if (idlePasses > 2) return false;
  }
  return true;
}

void RichPlayer::spendOnEverything() {
  build();
  research();
  govern();
  engineer();
  preach();
  electrify();
  craft();
  buildFacilities();
  trainChakra();
  raiseTemples();
  buildEpics();
  fight();
  topUp();
}

void RichPlayer::build() {
  steward.open(ui().useMain.MainSelect);
  for (const Building building : all<Building>()) steward.buyUp(ui().useBuildings.SwitchBuildButton(building).button);
  // A great enough spell reveals a research item.
  if (g().state(Tech::爆裂的精髓) < 0 && steward.open(ui().useBuildings.bottonMadant)) steward.buy("use玛丹特");
}

void RichPlayer::research() {
  // The filter leaves out one tech, 波粒二象性, and only while the aim is 强烈谴责人类.
  steward.research([this](Tech tech) { return tech != Tech::波粒二象性 || aim_ != Ending::强烈谴责人类; });
  Science& military = ui().useScience;
  topUp();
  // In the first round this button leads on to the restart, which is left to nextRound.
  if (g().PlayRound > 1) steward.open(military.buttons[Tech::世界大战]);
  if (steward.open(military.buttons[Tech::探索次元]) && military.T25P.visible()) steward.tap("T25P/探索次元");

  // Only an item at zero is on offer; below zero it has not been revealed.
  if (g().state(Tech::用户条款) != 0) return;
  steward.open(ui().useMain.ScienceSelect);
  steward.tap("用户条款help");
  steward.tap(ui().useHelp.SN141T);
  steward.buy(ui().useHelp.SN141OK);
  steward.closeDialogs();
}

void RichPlayer::fight() {
  steward.invade(mostPours);
  const Duels& duels = ui().useScience.duels;
  // 成立地球联邦 wants the heroes persuaded, so force is only for the one who will not listen.
  const DuelAction attack = duels.VSc.visible() ? DuelAction::reasonAll : DuelAction::forceAll;
  const std::string blow = cat("DoVS(", number(attack), ")");
  // Stops after 200 blows, when the group is gone or when a blow cannot be bought.
  for (int left = mostPours; left > 0 && duels.VSGroup.shown() && steward.buy(blow);) --left;
}

void RichPlayer::govern() {
  if (!steward.open(ui().useMain.PoliticsSelect)) return;
  Politics& politics = ui().usePolitics;
  for (const Policy policy : all<Policy>()) {
    if (!eatsCalculation(policy)) steward.buyUp(politics.policies[policy].button);
  }
  for (const PolicyExtra extra : all<PolicyExtra>()) steward.buyUp(politics.extras[extra].button);
  while (g().Politics[Policy::密码编译组].inUse > 0) steward.tap("密码编译组-1");
  while (g().PoliticsEX[PolicyExtra::现视研].inUse > 0) steward.tap("现视研-1");
  grantPermits();
}

void RichPlayer::grantPermits() {
  if (!steward.open(ui().usePolitics.permitCount.button)) return;
  Permits& permits = ui().usePolitics.permits;
  for (const Building building : expandableBuildings()) {
    if (!g().permitted(building)) steward.open(permits.ExtensionButton[building]);
  }
  steward.tap("ExtensionOK");
}

void RichPlayer::engineer() {
  if (!steward.open(ui().useMain.EngineerSelect)) return;
  for (const Project project : all<Project>()) {
    if (!ui().useEngineer.projects[project].row.shown()) continue;
    // With a store of 1'000, levels are bought while they cost up to about 30'000. Dividing the
    // cost instead of multiplying the store keeps a large limit from overflowing. The loop relies
    // on levels growing dearer as they are bought.
    const int store = ui().useMain.economy.Limit[rowOf(project).fedWith];
    while (levelCost(g(), project) / storesPerProjectLevel <= store) steward.invest(project);
  }
  // The federation's ten shuttle stations rest on a space agency of level 100, and that on this project.
  if (aim_ != Ending::成立地球联邦 || !g().done(Tech::星舰)) return;
  while (g().Engineer[Project::化工基地].level < 17) steward.invest(Project::化工基地);
}

void RichPlayer::preach() {
  if (!steward.open(ui().useMain.ReligionSelect)) return;
  while (g().ReligionLevel < religionWanted) steward.buy("传教(5)");
}

// Buys everything but SAO first and then switches off each consumer that is no laboratory, so that
// the power they would draw is left to the laboratories.
void RichPlayer::electrify() {
  if (!steward.open(ui().useMain.ElectricSelect)) return;
  for (const PowerUnitRow& row : powerUnits()) {
    if (row.id == PowerUnit{Consumer::SAO}) continue;
    steward.buyUp(ui().useElectric.buttonOf(row.id).button);
  }
  // The laboratories only calculate while there is power to spare.
  for (const Consumer consumer : all<Consumer>()) {
    while (!isLaboratory(consumer) && g().UseElectric[consumer].inUse > 0) steward.tap(cat(nameOf(consumer), "-1"));
  }
}

void RichPlayer::craft() {
  if (!steward.open(ui().useMain.MiracleSelect)) return;
  for (const Artefact artefact : all<Artefact>()) steward.buyUp(ui().useMiracle.artefacts[artefact].raise);
}

void RichPlayer::buildFacilities() {
  if (!steward.open(ui().useMain.OverlordSelect)) return;
  for (const Facility facility : all<Facility>()) {
    // Left alone on the way to 给人类断网; for other aims it is bought like the rest.
    if (facility == Facility::互联网 && aim_ == Ending::给人类断网) continue;
    steward.buyUp(ui().useOverlord.facilities[facility].button);
  }
  if (g().done(Tech::纳美克星宝物)) makeWishes();
}

/// Every wish that leaves something lasting, and then on to the stronger dragon.
void RichPlayer::makeWishes() {
  Overlord& overlord = ui().useOverlord;
  Dragon& dragon = g().DBType == earthBalls ? overlord.earthDragon : overlord.namekDragon;
  // Each turn lays out a full set of balls, opens the dragon anew and takes the first wish that is
  // shown, not refused and does not lead to an uninstall. The loop ends when none is left, so it
  // relies on a granted wish being refused or hidden afterwards.
  for (bool granted = true; granted;) {
    topUp();
    steward.open(ui().useMain.OverlordSelect);
    steward.tap(overlord.bottonOverlord3B);
    const auto choice = std::ranges::find_if(dragon.choices, [](const Dragon::Choice& each) {
      return each.button.shown() && each.wish.refusal.empty() && each.wish.sequel != Wish::Sequel::uninstall;
    });
    granted = choice != dragon.choices.end();
    if (granted) steward.tap(choice->button);
  }
  steward.closeDialogs();
  steward.open(ui().useMain.PoliticsSelect);
  // Switched from the earth balls only, so a later call deals with the other dragon and does not
  // switch back.
  if (g().DBType == earthBalls) steward.open(ui().usePolitics.dragonBallKind.button);
}

void RichPlayer::trainChakra() {
  if (!steward.open(ui().useMain.ScienceSelect) || !steward.open(ui().useScience.ChakraButton)) return;
  Chakra& dojo = ui().useChakra;
  for (const Resource resource : all<Resource>()) steward.buyUp(dojo.item(Training::cap, resource).button);
  for (const Mastery mastery : all<Mastery>()) steward.buyUp(dojo.item(mastery).button);
  steward.closeDialogs();
}

void RichPlayer::raiseTemples() {
  if (!steward.open(ui().useMain.PandaemoniumSelect)) return;
  // These two first: one lowers a hero's guard, and a research item asks for the other.
  for (const Temple temple : {Temple::涅普提努神殿, Temple::阿库娅神殿}) {
    steward.buyUp(ui().usePandaemonium.temples[temple].button);
  }
  // One purchase each in a pass, where the two above are bought up as far as they go.
  for (const Temple temple : all<Temple>()) steward.buy(ui().usePandaemonium.temples[temple].button);
}

void RichPlayer::buildEpics() {
  if (!steward.open(ui().useMain.EpicSelect)) return;
  for (const EpicStructure structure : all<EpicStructure>()) {
    if (g().EpicBLv[structure] < capsuleCycle) steward.buyUp(ui().useEpic.structures[structure].button, 20);
  }
}

void RichPlayer::choose(Ending ending) {
  steward.open(ui().useMain.TacticsSelect);
  steward.tap(ui().useScience.buttonTacticsEND);
  steward.tap(ui().useEnd.ButtonEnd[ending]);
  steward.tap(ui().useEnd.EndOKButton);
  steward.closeDialogs();
}

// The first round ends with the world war, later ones through 使用时之沙, and both come to the same
// restart screen. Perks, skills and the trial have to be picked there before 确认重置 settles the
// choice. The topUp at the start refills SExp, among the rest, ahead of the choosing.
void RichPlayer::nextRound(std::optional<Trial> challenge) {
  topUp();
  steward.open(ui().useMain.TacticsSelect);
  if (g().PlayRound == 1) {
    steward.tap("世界大战");
    steward.tap("Restart世界大战");
  } else {
    steward.tap("使用时之沙");
  }
  learnEverything();
  if (challenge) {
    steward.tap(ui().useRestart.ChallengeSelect);
    steward.tap(ui().useRestart.challenges[*challenge].button);
  }
  steward.tap("确认重置");
  // The screens are noted now, ahead of whatever beginNextRound does to the controls.
  noteWhatWasOpened();
  steward.beginNextRound();
  topUp();
  steward.tameCreatures();
}

void RichPlayer::learnEverything() {
  Restart& restart = ui().useRestart;
  for (const Perk perk : all<Perk>()) {
    // White marks what can still be taken. The scheme is read anew after each tap, and the loop
    // ends once it changes.
    Control& button = restart.perks[perk].button;
    while (button.scheme() == Scheme::white) steward.tap(button);
  }
  // The skills lie behind this tab, and unlike the perks an offer may be hidden.
  steward.tap(restart.SExpSelect);
  for (Restart::SkillOffer& offer : restart.skills) {
    while (offer.button.shown() && offer.button.scheme() == Scheme::white) steward.tap(offer.button);
  }
}

void RichPlayer::lookAround() {
  const std::vector<std::string_view> ways[] = {
      {"生产", "use资本主义之力", "ADUseAllow"},
      {"科学", "AutoBuildOpen"},
      {"科学", "ShowScienceList", "捆绑安装help"},
      {"军事", "局势分析"},
      {"政治", "buttonAllBuff"},
      {"政治", "buttonParliament", "召开选举(1)"},
      {"政治", "OpenLvSet", "LvSetSelectType[1]", "OutLvSet(1)", "LvSetLocalShow[1]"},
      {"工程", "潘多拉魔盒"},
      {"宗教", "OpenArcanaMenu"},
      {"纪念堂", "屠人宝刀", "奇迹", "屠人宝刀"},
      {"奇迹", "SSR卡片help"},
      {"霸业", "OpenSitennouMenu", "SPReSetOpen(1)"},
      {"霸业", "龙珠help", "LinkButton1"},
      {"政治", "切换龙珠类型", "霸业", "bottonOverlord3B", "卸载魔王安全卫士"},
      {"万魔殿", "合计等级上限"},
      {"设置", "OpenTeachList"},
      {"设置", "存档管理", "SaveOutCheck", "SaveOutCheck"},
      {"设置", "存档管理", "SaveInCheck"},
      {"设置", "DoShowNews"},
      {"设置", "OpenMainWindow"},
      {"设置", "Staff"},
  };
  // Each row is one path of taps from a tab inwards. Closing the dialogs after it lets the next
  // row begin at the tabs again.
  for (const auto& way : ways) {
    for (const std::string_view name : way) steward.tap(name);
    steward.closeDialogs();
  }

  while (!ui().useADbuff.HeroIcon.shown()) steward.wait(1);
  steward.tap("ClickKillHero");
  steward.closeDialogs();

  steward.tap("设置");
  steward.tap("OpenDelete1");
  player.enter(settings::deleteAnswer, "Q1");
  steward.tap("DeletSaveQ");
  steward.closeDialogs();
}

void RichPlayer::giveUp(Trial trial) {
  steward.tap("军事");
  steward.tap("ChallengeOpen");
  steward.tap(cat("ChallengeStop(", number(trial), ")"));
  steward.tap(ui().useScience.challenges.ChallengeStopButton);
}

void RichPlayer::noteWhatWasOpened() {
  // A screen is either a tab, that is a direct child of SBottom, or a control with the look of a
  // sheet. It counts as opened if it is visible now or has been shown before. Names are stored,
  // not pointers, so the sets stay valid across relaunches and rounds.
  for (const Control* control : allControls(player.game().root())) {
    const bool isTab = control->parent() == &ui().useMain.SBottom;
    if (!isTab && control->layout().look != Look::sheet) continue;
    screens_.insert(control->name());
    if (control->visible() || control->timesShown() > 0) opened_.insert(control->name());
  }
}

std::set<std::string> RichPlayer::neverOpened() {
  noteWhatWasOpened();
  std::set<std::string> rest;
  // set_difference needs both ranges sorted, which std::set provides. The note taken first keeps
  // screens opened since the last one out of the result.
  std::ranges::set_difference(screens_, opened_, std::inserter(rest, rest.end()));
  return rest;
}

}  // namespace kelvoran
