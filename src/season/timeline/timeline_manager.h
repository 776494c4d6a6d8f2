#pragma once

#include "core/career/game_state_processor.h"

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

class Archive;

struct TimelineItem {
    int year = 0;
    std::string description;
    // Empty for an item without a banner.
    std::string bannerText;

    static constexpr std::string_view SAVED_NAME = "TimelineItem";
    void savedFields(Archive& archive);
};

// The milestones of a career.
class TimelineManager : public GameStateProcessor {
public:
    // Newest first.
    std::vector<TimelineItem> timeline;

    void onBeforeFirstSeason() override;
    void onStadiumUpgraded() override;
    void onTrainingFacilityUpgraded() override;

    static constexpr std::string_view SAVED_NAME = "TimelineManager";
    void savedFields(Archive& archive);

private:
    void push(TimelineItem item);
};

} // namespace kivo
