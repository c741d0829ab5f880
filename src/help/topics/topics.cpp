/*
 * Gathers the topics of all families into one list and finds a topic by name. The first call of
 * `allTopics` runs each family function once and keeps the result for the rest of the program.
 * `findTopic` first swaps an alias for the real name, then searches the list from the front, so if
 * two topics share a name, the one from the earlier family wins.
 */
#include "help/topics/topics.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kelvoran {
namespace {

/// In the order of their declarations.
constexpr Topics (*families[])() = {
    firstScreenTopics,
    buildingTopics,
    villageResearchTopics,
    townResearchTopics,
    kingdomResearchTopics,
    empireResearchTopics,
    dimensionResearchTopics,
    revolutionResearchTopics,
    spaceAgeResearchTopics,
    installerTopics,
    milestoneTopics,
    campaignTopics,
    challengeTopics,
    policyTopics,
    policyExtraTopics,
    figureTopics,
    billTopics,
    religionTopics,
    materialTopics,
    artefactTopics,
    achievementTopics,
    perkTopics,
    projectTopics,
    powerPlantTopics,
    powerConsumerTopics,
    epicTopics,
    facilityTopics,
    wishTopics,
    templeTopics,
    chakraTopics,
    kingTopics,
    tarotTopics,
    endingTopics,
};

/// Controls whose names could not be a topic's.
constexpr std::pair<std::string_view, std::string_view> aliases[] = {
    {"2chhelp", "Channel2help"},
    {"节约+help", "节约2help"},
    {"Monkey_Majikhelp", "Monkey_Majik_help"},
    {"I-Fieldhelp", "IFieldhelp"},
};

Topics gatherTopics() {
  Topics topics;
  for (const auto family : families) std::ranges::move(family(), std::back_inserter(topics));
  return topics;
}

}  // namespace

std::span<const Topic> allTopics() {
  // Nothing changes the list after this, so the spans and pointers handed out stay valid. A family
  // function must not call `allTopics` or `findTopic`, as it would re-enter this initialisation.
  static const Topics topics = gatherTopics();
  return topics;
}

const Topic* findTopic(std::string_view name) {
  // No alias leads to another alias, so the name is swapped at most once whatever the order of the
  // table.
  for (const auto& [alias, topic] : aliases) {
    if (name == alias) name = topic;
  }
  const auto topics = allTopics();
  const auto found = std::ranges::find(topics, name, &Topic::name);
  // An unknown name gives null, which callers have to check for.
  return found == topics.end() ? nullptr : &*found;
}

}  // namespace kelvoran
