/*
 * Runs the game by building a Scene of controllers and a stage, driving it frame by frame and
 * replacing it on reload. The record, platform and session belong to Game and outlast a scene, so
 * they carry state across reloads. Within a scene, layout comes first, then start, then an update
 * on each frame; begin runs whenever onBegin is called. The other methods mostly forward to main
 * or the stage.
 */
#include "scene/game.h"

#include <vector>

#include "core/buildings/buildings.h"
#include "core/main_controller.h"
#include "core/save/save.h"
#include "governance/memory.h"
#include "governance/miracle.h"
#include "governance/parliament.h"
#include "governance/politics.h"
#include "governance/religion.h"
#include "governance/restart.h"
#include "help/help.h"
#include "help/situation.h"
#include "interface/ad_buff.h"
#include "interface/anime.h"
#include "interface/bgm.h"
#include "interface/long_press_event_trigger.h"
#include "interface/mase_story.h"
#include "interface/net.h"
#include "interface/reward_video_ad.h"
#include "interface/say_ani.h"
#include "interface/setup.h"
#include "interface/teach.h"
#include "interface/test_scroll.h"
#include "realm/arcana.h"
#include "realm/chakra.h"
#include "realm/electric.h"
#include "realm/end.h"
#include "realm/engineer.h"
#include "realm/epic.h"
#include "realm/overlord.h"
#include "realm/pandaemonium.h"
#include "realm/sitennou.h"
#include "research/science.h"
#include "research/science_list.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {

struct Game::Scene {
  Scene(GameDate& record, const Platform& platform, Session& session)
      : links{record,      platform,   session,
              main,        buildings,  save,
              help,        situation,  science,
              scienceList, politics,   parliament,
              religion,    miracle,    memory,
              restart,     engineer,   electric,
              epic,        overlord,   pandaemonium,
              chakra,      sitennou,   arcana,
              end,         setup,      longPressEventTrigger,
              teach,       adBuff,     rewardVideoAd,
              net,         testScroll, anime,
              sayAni,      maseStory,  bgm} {
    // Layout and onBegin come before the first start, so that start finds the controls with their
    // texts and handlers; laid out later, they could overwrite what start had set.
    layOutScreens(stage);
    main.onBegin = [this] {
      for (Controller* controller : controllers) controller->begin();
    };
    for (Controller* controller : controllers) controller->start();
  }

  // Declared first because each controller and the stage are constructed from it. It names
  // controllers whose constructors have not run yet, so a constructor must not use one declared
  // below it; such work belongs in start. Destruction runs backwards, so the stage goes before the
  // controllers.
  Links links;
  Main main{links};
  Buildings buildings{links};
  Save save{links};
  Help help{links};
  Situation situation{links};
  Science science{links};
  ScienceList scienceList{links};
  Politics politics{links};
  Parliament parliament{links};
  Religion religion{links};
  Miracle miracle{links};
  Memory memory{links};
  Restart restart{links};
  Engineer engineer{links};
  Electric electric{links};
  Epic epic{links};
  Overlord overlord{links};
  Pandaemonium pandaemonium{links};
  Chakra chakra{links};
  Sitennou sitennou{links};
  Arcana arcana{links};
  End end{links};
  Setup setup{links};
  LongPressEventTrigger longPressEventTrigger{links};
  Teach teach{links};
  ADbuff adBuff{links};
  RewardVideoAd rewardVideoAd{links};
  Net net{links};
  TestScroll testScroll{links};
  Anime anime{links};
  SayAni sayAni{links};
  MaseStory maseStory{links};
  BGM bgm{links};
  Stage stage{links};
  // This order is the order of start, begin and update, with main first. A controller missing here
  // would still be reachable through links but would get none of these calls.
  std::vector<Controller*> controllers{&main,       &buildings,    &save,          &help,
                                       &situation,  &science,      &scienceList,   &politics,
                                       &parliament, &religion,     &miracle,       &memory,
                                       &restart,    &engineer,     &electric,      &epic,
                                       &overlord,   &pandaemonium, &chakra,        &sitennou,
                                       &arcana,     &end,          &setup,         &longPressEventTrigger,
                                       &teach,      &adBuff,       &rewardVideoAd, &net,
                                       &testScroll, &anime,        &sayAni,        &maseStory,
                                       &bgm};
};

// The scene is built from the members, not the argument, because it goes on using them. They are
// declared before scene_, so they are ready by now and are destroyed after it.
Game::Game(const Platform& platform)
    : platform_(platform), scene_(std::make_unique<Scene>(record_, platform_, session_)) {}

// Defined here because deleting a Scene through unique_ptr needs its complete type.
Game::~Game() = default;

void Game::frame(float seconds) {
  // Reloading before the updates keeps a controller from being destroyed in the middle of its own
  // update. While the game is quitting, the frame ends early and neither controllers nor stage
  // advance.
  settle();
  if (scene_->main.quitting()) {
    scene_->main.waitToQuit();
    return;
  }
  for (Controller* controller : scene_->controllers) controller->update(seconds);
  scene_->stage.update(seconds);
}

void Game::resume() { scene_->main.resume(); }

bool Game::requestClose() { return scene_->main.mayQuit(); }

void Game::quitUnasked() { scene_->main.quitUnasked(); }

Closing Game::close() { return scene_->main.close(); }

std::uint64_t Game::refreshes() const { return scene_->main.refreshes(); }

void Game::escape() { scene_->stage.escape(); }

bool Game::proceed() { return scene_->stage.proceed(); }

void Game::settle() {
  if (!session_.reloadDue) return;
  // Cleared before the rebuild, so that a reload asked for while the new scene starts stays due
  // for the next call. The reset matters too: assignment alone would build the new scene while the
  // old one still existed, and both would share the record. The listener comes last, when root()
  // already gives the new scene.
  session_.reloadDue = false;
  scene_.reset();
  scene_ = std::make_unique<Scene>(record_, platform_, session_);
  if (onReload_) onReload_();
}

Control& Game::root() { return scene_->stage.root; }

const Links& Game::links() const { return scene_->links; }

}  // namespace kelvoran
