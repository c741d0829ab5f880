#include "interface/anime.h"
#include "interface/say_ani.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace kelvoran {

void layOutMeadow(Stage& ui) {
  Anime& anime = ui.useAnime;
  for (Walker& walker : anime.walkers) anime.AnimeDiv.add(walker.sprite);
  Control& bubble = ui.timed(ui.useSayAni.bubble, 5).look(Look::bubble).fontSize(20).width(340).at(0, 1);
  ui.meadow.add({anime.AnimeDiv, ui.stack({bubble}).named("对话框位置1")});
}

}  // namespace kelvoran
