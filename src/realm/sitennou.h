#pragma once

#include <optional>

#include "core/controller.h"
#include "core/state/overlord_items.h"
#include "platform/control.h"

namespace kelvoran {

struct KingSkillRow;

/// The kings' dialog (四天王). Experience gathers all the time, but turns into levels only while it is open.
class Sitennou : public Controller {
 public:
  struct Page {
    Button tab;
    Panel panel;
    Text info;
    Bar experience;
  };

  /// A training has only the first of them.
  struct SkillControls {
    Button row;
    Text price;
    Button learn;
  };

  explicit Sitennou(const Links& links);

  /// Draws the kings as they stand; levels come only with the ticks while it is open.
  void MenuOpen();
  /// A reset that has not been confirmed is dropped with it.
  void MenuClose();
  void ShowPage(King king);
  /// Gives each king at most one level, and draws the experience and the trainings.
  void ShowEXP();

  /// Unlocks a skill for grimoires, or learns its next level for skill points.
  void LvupButton(const KingSkillRow& skill);
  void SetGrow(KingSkill training, int step);
  void SPReSetOpen(King king);
  /// Charges even where there is nothing to give back.
  void SPReSetOK();

  Panel SitennouMenu{"SitennouMenu"};
  Image SitenImg{"SitenImg"};
  EnumArray<King, Page, 5, 1> pages;
  /// Stands in for the page of Ω until it has been built.
  Panel T6{"T6"};
  EnumArray<KingSkill, SkillControls, number(KingSkill::工作汇报械), 1> skills;
  Panel ReSet{"ReSet"};
  Text resetQuestion;
  Button ReSetButton{"ReSetButton"};

 private:
  void showExperience(King king);
  void takeLevel(King king);
  void showTrainings(King king);
  /// Draws the kings' accounts of skill points and their skills.
  void SitennouCheck();
  void ShowSkill(const KingSkillRow& skill);

  std::optional<King> kingToReset_;
};

}  // namespace kelvoran
