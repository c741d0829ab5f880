#include "interface/anime.h"
#include "interface/say_ani.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {

void layOutMeadow(Stage& ui) {
  Anime& anime = ui.useAnime;
  for (Walker& walker : anime.walkers) anime.AnimeDiv.add(walker.sprite);
  // A bubble is read, so nothing walks or opens over it: it stands where neither the hero, the notices nor the
  // materials lie.
  Control& bubble = ui.timed(ui.useSayAni.bubble, 5).look(Look::bubble).fontSize(20).width(340).at(0, 1).keepsClear();
  ui.meadow.add(anime.AnimeDiv);
  ui.speech.named("对话框位置1").add(bubble);
}

}  // namespace kelvoran
