#pragma once

#include <array>
#include <string_view>

#include "core/controller.h"
#include "platform/control.h"

namespace kelvoran {

/// The one channel through which the game speaks to the player.
class Help : public Controller {
 public:
  explicit Help(const Links& links);

  void begin() override;

  /// Shows a message, without the second line, the picture and the links of the last.
  void GetHelp(std::string_view helpText);
  /// Closes the panel if it still shows this message.
  void withdraw(std::string_view helpText);
  /// The panel is open on this text.
  bool showing(std::string_view helpText) const;
  /// A shortage: the message, or only the marker where the player prefers that.
  void NoEnough(std::string_view helpText);
  /// Opens the topic of this name.
  void SwitchHelp(std::string_view name);

  /// The terms that must be agreed to for the research 用户条款.
  void showUserTerms();
  /// The offer of the security suite that comes with the research 捆绑安装.
  void offerSafer();
  void Do捆绑安装关闭();
  void installSaferIfTicked();

  void GetSafer(std::string_view text);
  /// One of the security suite's advertisements, while it is installed.
  void SaferNews();

  Panel helpPanel{"helpPanel"};
  Text helpPanelTxt{"helpPanelTxt"};
  Text helpPanelTxt2{"helpPanelTxt2"};
  Image HelpImg{"HelpImg"};
  Grid LinkPanel{"LinkPanel"};
  std::array<Button, 4> LinkButton;
  Image NoEnoughImg{"NoEnoughImg"};

  Panel SN141{"SN141"};
  Toggle SN141T{"SN141T"};
  Button SN141OK{"SN141OK"};

  Panel SaferPanel{"SaferPanel"};
  Toggle SaferToggle{"SaferToggle"};
  Row SaferRight{"SaferRight"};
  Text SaferTxt{"SaferTxt"};

  // What a few topics bring up beside their text.
  Panel NetGame{"NetGame"};
  Panel DBList{"DBList"};
  Text AllBuffTxt{"AllBuffTxt"};

 private:
  void presetSaferToggle();
  void Help2Clear();
  void GetHelpImage(int picture);
  void GetLink(std::string_view topic);
  void follow(std::string_view target);
};

}  // namespace kelvoran
