/*
 * Two entries without any text: opening them calls Help, and both are marked panelOnly.
 */
#include "help/help.h"
#include "help/topics/topics.h"

namespace kelvoran {

Topics installerTopics() {
  return {
      {.name = "用户条款help", .onOpen = [](Help& help) { help.showUserTerms(); }, .panelOnly = true},
      {.name = "捆绑安装help", .onOpen = [](Help& help) { help.offerSafer(); }, .panelOnly = true},
  };
}

}  // namespace kelvoran
