#pragma once

#include "core/career/game_state_processor.h"

#include <optional>
#include <string_view>

namespace kivo {

class Archive;

// The guided start of the first season: see the squad, sign a player, sign a sponsor, play.
class Tutorial : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "Tutorial";

    bool rosterViewed = false;
    bool playerBought = false;
    bool quitDuringTutorialFeedbackAsked = false;

    // The present step's text, also while the tutorial is disabled; `Assistant::MAIN_MENU` once it is over.
    std::string_view getAssistantOverlayText() const;
    bool isTutorialInProgress() const;
    // The present step's text the first time that it is asked for in a career, and nothing after that.
    std::optional<std::string_view> takeTextToShow() const;

    void onMarketPlayerBought() override { playerBought = true; }

    void savedFields(Archive& archive);
};

} // namespace kivo
