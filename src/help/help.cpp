/*
 * Puts messages, topic pages and the security suite's panels on screen. SwitchHelp looks a topic
 * up, gathers the facts its texts are computed from and builds the page on top of an ordinary
 * GetHelp message; a link button leads through follow back into SwitchHelp or to the wish list.
 * Since GetHelp wipes the second line, picture and links, whatever belongs to a page has to be set
 * after it.
 */
#include "help/help.h"

#include "core/main_controller.h"
#include "core/state/game_date.h"
#include "help/links.h"
#include "help/topics/topics.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace kelvoran {
namespace {

constexpr std::array saferNews{
    "魔王安全卫士全面保护您的游戏安全",
    "第6届魔族互联网大会，魔王安全卫士系列软件荣获8个奖项",
    "魔王安全浏览器，为您的网页浏览带来新的体验",
    "魔王安全桌面，有效整理您的计算机桌面",
    "魔王安全手机助手，帮您清理各种有用的软件和游戏存档",
    "魔王安全自爆管家，帮您管理最佳的自爆时机",
    "魔王安全路由器，有效屏蔽各种人类的不良网站",
};

}  // namespace

Help::Help(const Links& links) : Controller(links) {
  int place = 0;
  for (Button& button : LinkButton) {
    button.named(cat("LinkButton", ++place));
    button.alsoNamed(cat(button.name(), "Txt"));
  }
  Help2Clear();
}

void Help::begin() { presetSaferToggle(); }

void Help::GetHelp(std::string_view helpText) {
  helpPanel.show().rewind();
  helpPanelTxt.setText(helpText);
  Help2Clear();
}

void Help::withdraw(std::string_view helpText) {
  if (showing(helpText)) helpPanel.hide();
}

// Compares the text itself, so a caller has to pass the very wording it showed; a closed panel
// counts as not showing.
bool Help::showing(std::string_view helpText) const { return helpPanel.visible() && helpPanelTxt.text() == helpText; }

void Help::NoEnough(std::string_view helpText) {
  if (gameDate.Set7) {
    NoEnoughImg.show();
  } else {
    GetHelp(helpText);
  }
}

void Help::SwitchHelp(std::string_view name) {
  const Topic* topic = findTopic(name);
  if (!topic) {
    GetHelp("error");
    return;
  }
  const Facts facts{.g = gameDate, .economy = useMain.economy, .hour = platform.clock.now().hour()};
  if (topic->ownPage) {
    topic->ownPage(*this, facts);
    return;
  }
  GetHelp(topic->text(facts));
  helpPanelTxt2.setText(topic->secondLine(facts));
  // With the setting off, picture 0 from the clearing in GetHelp stays.
  if (gameDate.Set14) GetHelpImage(topic->picture(facts));
  GetLink(topic->name);
  if (topic->onOpen) topic->onOpen(*this);
}

void Help::showUserTerms() {
  const bool onOffer = gameDate.state(Tech::用户条款) == 0;
  SN141.show();
  SN141OK.setVisible(onOffer);
  // A tick left from an earlier showing must not count as agreement, so it is taken off while the
  // terms are on offer.
  if (onOffer) SN141T.setOn(false);
}

void Help::offerSafer() {
  SaferPanel.show();
  presetSaferToggle();
}

void Help::Do捆绑安装关闭() {
  if (gameDate.done(Tech::捆绑安装)) installSaferIfTicked();
  SaferPanel.hide();
}

void Help::installSaferIfTicked() {
  if (!SaferToggle.isOn()) return;
  gameDate.Safer = 1;
  GetHelp("您已成功安装魔王安全卫士，为您的游戏带来720项全面保护");
}

// The box comes ticked until the player has once got rid of the suite.
void Help::presetSaferToggle() { SaferToggle.setOn(!gameDate.achieved(Achievement::什么破软件)); }

void Help::GetSafer(std::string_view text) {
  SaferRight.show();
  SaferTxt.setText(text);
}

void Help::SaferNews() {
  if (gameDate.Safer > 0) GetSafer(saferNews[platform.random.range(0, saferNews.size())]);
}

void Help::Help2Clear() {
  helpPanelTxt2.setText("");
  LinkPanel.hide();
  for (Button& button : LinkButton) button.hide().onAction({});
  GetHelpImage(0);
}

void Help::GetHelpImage(int picture) { HelpImg.setPicture(cat("help/", picture)); }

void Help::GetLink(std::string_view topic) {
  std::size_t used = 0;
  for (const Link& link : linksOf(gameDate, topic)) {
    // The link is captured by value because the vector it sits in dies with the loop; its views
    // must still point at text that outlives the button's action. at() throws on a fifth link
    // instead of writing past the four buttons.
    LinkButton.at(used++).setText(link.label).onAction([this, link] { follow(link.target); }).show();
  }
  LinkPanel.setVisible(used > 0);
}

void Help::follow(std::string_view target) {
  if (target != wishList) {
    SwitchHelp(target);
    return;
  }
  DBList.show();
  helpPanel.hide();
  Help2Clear();
}

}  // namespace kelvoran
