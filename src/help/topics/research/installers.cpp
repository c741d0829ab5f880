/*
 * Lists two help topics whose `ownPage` callbacks call the Help object instead of supplying text
 * here.
 */
#include "help/help.h"
#include "help/topics/topics.h"

namespace kelvoran {

Topics installerTopics() {
  return {
      {.name = "用户条款help", .ownPage = [](Help& help, const Facts&) { help.showUserTerms(); }},
      {.name = "捆绑安装help", .ownPage = [](Help& help, const Facts&) { help.offerSafer(); }},
  };
}

}  // namespace kelvoran
