#pragma once

#include <functional>

namespace kelvoran {

struct GameDate;
struct Platform;

class ADbuff;
class Anime;
class Arcana;
class BGM;
class Buildings;
class Chakra;
class Electric;
class End;
class Engineer;
class Epic;
class Help;
class LongPressEventTrigger;
class Main;
class MaseStory;
class Memory;
class Miracle;
class Net;
class Overlord;
class Pandaemonium;
class Parliament;
class Politics;
class Religion;
class Restart;
class RewardVideoAd;
class Save;
class SayAni;
class Science;
class ScienceList;
class Setup;
class Sitennou;
class Situation;
class Teach;
class TestScroll;

/// What lasts from launch to exit, through every reload of the scene.
struct Session {
  /// The scene has been reloaded since launch.
  bool GameReLoad = false;
  bool reloadDue = false;

  /// Saves are written, flushed and put in place on a thread of their own, so that a slow disk holds no frame. The
  /// driver writes them at once, so that what each step did is known when it returns.
  bool savesInBackground = false;
  /// Runs as the save for quitting begins, so that what the app keeps beside the save is written at the same time.
  std::function<void()> onQuitting;

  /// The scene is built anew once the running handler has returned.
  void ReLoad() { GameReLoad = reloadDue = true; }
};

/// How the pieces of one scene reach each other.
struct Links {
  GameDate& gameDate;
  const Platform& platform;
  Session& session;

  Main& useMain;
  Buildings& useBuildings;
  Save& useSave;
  Help& useHelp;
  Situation& useSituation;
  Science& useScience;
  ScienceList& useScienceList;
  Politics& usePolitics;
  Parliament& useParliament;
  Religion& useReligion;
  Miracle& useMiracle;
  Memory& useMemory;
  Restart& useRestart;
  Engineer& useEngineer;
  Electric& useElectric;
  Epic& useEpic;
  Overlord& useOverlord;
  Pandaemonium& usePandaemonium;
  Chakra& useChakra;
  Sitennou& useSitennou;
  Arcana& useArcana;
  End& useEnd;
  Setup& useSetup;
  LongPressEventTrigger& useLongPressEventTrigger;
  Teach& useTeach;
  ADbuff& useADbuff;
  RewardVideoAd& useRewardVideoAd;
  Net& useNet;
  TestScroll& useTestScroll;
  Anime& useAnime;
  SayAni& useSayAni;
  MaseStory& useMaseStory;
  BGM& useBGM;
};

/// One subject of the game: it owns its controls, writes to them, and has a handler for each thing a player can do.
/// A constructor may name and hide the controller's own controls, but must not reach another controller.
class Controller : protected Links {
 public:
  explicit Controller(const Links& links) : Links(links) {}
  virtual ~Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  /// Once, when the scene has been laid out. No save has been loaded yet.
  virtual void start() {}
  /// Each time the start panel closes, on a new game or after a save has been loaded and credited.
  virtual void begin() {}
  /// Every frame, `seconds` after the last.
  virtual void update(float /*seconds*/) {}
};

}  // namespace kelvoran
