/*
 * Works out which text the coach shows on the main menu, from the round and year, two saved flags
 * and the sponsor slots. No step number is stored, so the step is found afresh on each call.
 * takeTextToShow() builds on that text and remembers it in the game's list.
 */
#include "engagement/assistant/tutorial.h"

#include "club/sponsors/sponsoring.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "engagement/assistant/assistant.h"
#include "foundation/archive/archive.h"
#include "season/seasons/season.h"

#include <algorithm>

namespace kivo {

// The first unmet condition wins, so a player bought before the squad is viewed still leaves
// TUTORIAL_VIEW_ROSTER showing. From round 2, or in a later year, the flags no longer matter.
std::string_view Tutorial::getAssistantOverlayText() const {
    const Game& game = GameManager::game();
    if (GameManager::currentSeason().nextRoundNumber() != 1 || game.currentYear() != game.startingYear) {
        return Assistant::MAIN_MENU;
    }
    if (!rosterViewed) {
        return Assistant::TUTORIAL_VIEW_ROSTER;
    }
    if (!playerBought) {
        return Assistant::TUTORIAL_BUY_A_PLAYER;
    }
    return game.sponsoring->isAnySponsorSlotOpen() ? Assistant::TUTORIAL_SIGN_SPONSOR
                                                   : Assistant::TUTORIAL_BEFORE_FIRST_MATCH;
}

bool Tutorial::isTutorialInProgress() const {
    return !GameManager::tutorialDisabled && getAssistantOverlayText() != Assistant::MAIN_MENU;
}

// Although const, this changes the game: the text goes into its list of shown overlays, so a
// second call at the same step gives nothing. Call it only when the text will be displayed.
std::optional<std::string_view> Tutorial::takeTextToShow() const {
    const std::string_view text = getAssistantOverlayText();
    std::vector<std::string>& shown = GameManager::game().mainMenuOverlaysShown;
    if (std::ranges::find(shown, text) != shown.end()) {
        return std::nullopt;
    }
    shown.emplace_back(text);
    return text;
}

void Tutorial::savedFields(Archive& archive) {
    archive.field("rosterViewed", rosterViewed);
    archive.field("playerBought", playerBought);
    archive.field("quitDuringTutorialFeedbackAsked", quitDuringTutorialFeedbackAsked);
}

} // namespace kivo
