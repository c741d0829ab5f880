/*
 * Colours the entries of the overview by progress, switches between its two pages and scrolls its
 * list smoothly. `ScrollTo` only records a glide; `update` then moves the list frame by frame
 * until the glide is over.
 */
#include "research/science_list.h"

#include <algorithm>
#include <cmath>

namespace kelvoran {
namespace {

constexpr float scrollDuration = 0.5F;

void ShowScience(Control& entry, bool done) { entry.setScheme(done ? Scheme::white : Scheme::faded); }

std::string entryNameOf(Tech tech) {
  if (!isMilestone(tech)) return cat("Show", keyOf(tech));
  // Counts from 1: 魔王城夺还 itself becomes `ShowTactics[1]`.
  return cat("ShowTactics[", number(tech) - number(Tech::魔王城夺还) + 1, "]");
}

}  // namespace

ScienceList::ScienceList(const Links& links) : Controller(links) {
  for (const Tech tech : all<Tech>()) ShowTech[tech].named(entryNameOf(tech));
  for (const Target target : all<Target>()) ShowInvasion[target].named(cat("ShowInvasion[", number(target), "]"));
  for (const Duel duel : all<Duel>()) ShowVS[duel].named(cat("ShowVS[", number(duel), "]"));
  ShowPage(Page::research);
}

void ScienceList::update(float seconds) {
  if (!glide_) return;
  // The position is set before the frame's time is added, so a glide starts exactly at its start.
  // After 0.25 s it is halfway, and the cap at 1 makes it end on the target without overshooting.
  const float way = std::min(glide_->elapsedTime / scrollDuration, 1.0F);
  list.setValue(std::lerp(glide_->startingPosition, glide_->targetPosition, way));
  glide_->elapsedTime += seconds;
  if (way >= 1) glide_.reset();
}

void ScienceList::ShowScienceList() {
  for (const Tech tech : all<Tech>()) ShowScience(ShowTech[tech], gameDate.done(tech));
  for (const Target target : all<Target>()) ShowScience(ShowInvasion[target], gameDate.Invasion[target] > 0);
  // Duels are won in order, so one number covers them: with `VSNo` at 3, duels 1 to 3 are white.
  for (const Duel duel : all<Duel>()) ShowScience(ShowVS[duel], gameDate.VSNo >= number(duel));
}

void ScienceList::ShowPage(Page page) {
  const auto present = [](Control& panel, Control& button, bool selected) {
    panel.setVisible(selected);
    button.setScheme(selected ? Scheme::green : Scheme::white);
  };
  present(Page1, Page1button, page == Page::research);
  present(Page2, Page2button, page == Page::military);
  list.setValue(0);
}

void ScienceList::ScrollTo(float targetPosition) {
  // Replaces a glide under way, and starts from where the list stands now.
  glide_ = Glide{.startingPosition = list.value(), .targetPosition = targetPosition};
}

}  // namespace kelvoran
