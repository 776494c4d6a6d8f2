/*
 * Adapts the shared match view to the side the user is on. The batting view writes aggression into
 * the innings and reads it back on refresh. The bowling view puts two checks before a simulation,
 * first for a bowler and then for the field. Its button text and its click test these in the same
 * order, so they must change together.
 */
#include "matchday/match_view/match_views.h"

#include "engagement/assistant/assistant.h"
#include "match/inning/inning.h"
#include "matchday/overlays/one_click_bowling_selection_overlay.h"
#include "shell/navigation/navigation.h"

namespace kivo {

// Any slot other than 1 counts as 2. The refresh leads to updateOwnControls, which shows the
// stored value.
void BattingViewScene::setAggression(int slot, int value) {
    (slot == 1 ? inning().bat1AggressionValue : inning().bat2AggressionValue) = value;
    refresh();
}

QString BattingViewScene::getAggressionName(int value) {
    return qs(AggressionLevel::getAggressionLevel(value).name);
}

void BattingViewScene::updateOwnControls() {
    bat1Aggression = inning().bat1AggressionValue;
    bat2Aggression = inning().bat2AggressionValue;
}

std::string BattingViewScene::getAssistantOverlayText() const {
    return std::string(Assistant::BATTING_VIEW);
}

void BowlingViewScene::onClickNext() {
    if (!hasBowler) {
        OneClickBowlingSelectionOverlay::load(inning(), [this] { refresh(); });
    } else if (field.breaksPowerPlayRule()) {
        Navigation::loadFieldingTactics();
    } else {
        onClickSimulateOver();
    }
}

QString BowlingViewScene::getStoppedButtonText() const {
    if (!hasBowler) {
        return "Choose Bowler";
    }
    return field.breaksPowerPlayRule() ? "Only 2 fielders allowed outside circle" : "Simulate";
}

std::string BowlingViewScene::getAssistantOverlayText() const {
    return std::string(Assistant::BOWLING_VIEW);
}

} // namespace kivo
