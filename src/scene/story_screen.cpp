/*
 * Fills the story's own controls and frames them as one full dialog: the choice of a life, the
 * lines told so far, and the buttons to restart or go on. Each handler bound here calls straight
 * into MaseStory, so the layout keeps no story state of its own.
 */
#include "interface/mase_story.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {
namespace {

Control& choice(Stage& ui, const Life& life) {
  // Both captures are references, so the story and the entry from lives() must outlive the button.
  const auto select = [&story = ui.useMaseStory, &life] { story.SelectType(life); };
  return ui.row({
      ui.image(life.picture).size(112, 112),
      ui.button(cat("SelectType(", life.creature, ")"), life.creature, select).height(112).stretch(),
  });
}

}  // namespace

void layOutStory(Stage& ui) {
  MaseStory& story = ui.useMaseStory;
  story.TypeSelect.add(ui.caption("这一生，你想成为……").align(Align::centre));
  for (const Life& life : lives()) story.TypeSelect.add(choice(ui, life));
  for (MaseStory::Line& line : story.lines) {
    story.Father.add(line.Grid.look(Look::card)
                         .padding(8)
                         .add({
                             line.Turn.look(Look::caption).fontSize(16).align(Align::centre).width(touchSize),
                             line.EV.fontSize(20).stretch(),
                         }));
  }

  // Closing runs ExitLife instead of the plain closing action, so the story itself ends the life
  // and has to hide the window.
  const DialogStyle style{.title = "魔生重开", .size = DialogSize::full, .closeName = "ExitLife", .onClose = [&story] {
                            story.ExitLife();
                          }};
  ui.dialog(
      story.MainWindow, style,
      {
          story.TitleTxt.look(Look::heading).align(Align::centre),
          story.TypeSelect,
          story.Father.alsoNamed("Father").spacing(6).stretch(),
          ui.row({
              story.RestartButton.alsoNamed("Relife").setText("重开").stretch().onAction([&story] { story.Relife(); }),
              story.NextButton.alsoNamed("StoryAppear")
                  .setText("下一回合")
                  .look(Look::primary)
                  .stretch(2)
                  .onAction([&story] { story.StoryAppear(); }),
          }),
      });
}

}  // namespace kelvoran
