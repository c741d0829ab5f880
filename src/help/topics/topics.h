#pragma once

#include <span>
#include <string_view>

#include "core/state/overlord_items.h"
#include "help/topic.h"

namespace kelvoran {

std::span<const Topic> allTopics();

/// The topic that a help control of this name opens, or none.
const Topic* findTopic(std::string_view name);

// Not every card and skill has a topic of its own name.
std::string cardTopicName(Card card);
std::string skillTopicName(KingSkill skill);

// Each family of topics has a file of its own.
Topics firstScreenTopics();
Topics buildingTopics();

// In research/
Topics villageResearchTopics();
Topics townResearchTopics();
Topics kingdomResearchTopics();
Topics empireResearchTopics();
Topics dimensionResearchTopics();
Topics revolutionResearchTopics();
Topics spaceAgeResearchTopics();
Topics installerTopics();
Topics milestoneTopics();
Topics campaignTopics();
Topics challengeTopics();

// In governance/
Topics policyTopics();
Topics policyExtraTopics();
Topics figureTopics();
Topics billTopics();
Topics religionTopics();
Topics materialTopics();
Topics artefactTopics();
Topics achievementTopics();
Topics perkTopics();

// In realm/
Topics projectTopics();
Topics powerPlantTopics();
Topics powerConsumerTopics();
Topics epicTopics();
Topics facilityTopics();
Topics wishTopics();
Topics templeTopics();
Topics chakraTopics();
Topics kingTopics();
Topics tarotTopics();
Topics endingTopics();

}  // namespace kelvoran
