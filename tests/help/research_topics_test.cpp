#include <gtest/gtest.h>

#include <string>

#include "core/economy/economy.h"
#include "help/topics/topics.h"
#include "platform/text.h"
#include "research/catalogue.h"

namespace kelvoran {
namespace {

std::string read(Tech tech, const GameDate& g = {}) {
  const Topic* topic = findTopic(topicOf(tech));
  return topic == nullptr ? "" : topic->text({.g = g, .economy = {}});
}

/// The number last written before the first mention of the currency that follows a number or shares one.
int printedAmount(std::string text, std::string_view currency) {
  std::erase(text, ',');
  constexpr std::string_view digits = "0123456789";
  for (auto place = text.find(currency); place != std::string::npos; place = text.find(currency, place + 1)) {
    const std::string before = text.substr(0, place);
    const auto last = before.find_last_of(digits);
    if (last == std::string::npos) continue;
    if (last + 1 == place || before.ends_with("和") || before.ends_with("、")) {
      return std::stoi(before.substr(before.find_last_not_of(digits, last) + 1));
    }
  }
  return 0;
}

TEST(ResearchTopics, PrintThePriceThatIsCharged) {
  for (const Tech tech : all<Tech>()) {
    if (isMilestone(tech) || tech == Tech::用户条款 || tech == Tech::捆绑安装) continue;
    const std::string text = read(tech);
    if (text.empty()) continue;
    const int markUp = tech == Tech::打折游戏 ? 10 : 1;
    for (const auto& [currency, amount] : rowOf(tech).price) {
      EXPECT_EQ(printedAmount(text, nameOf(currency)), amount * markUp) << nameOf(tech) << ": " << text;
    }
  }
}

}  // namespace
}  // namespace kelvoran
