/*
 * Words a dismissal for the scorecard, and saves it under the rule that makes the wording
 * possible: each reason names certain players, and those must be present.
 */
#include "match/inning/wicket.h"

#include "core/player/player.h"
#include "foundation/archive/archive.h"

namespace kivo {

std::string Wicket::generateReasonString() const {
    switch (reason) {
    case WicketReason::CAUGHT:
        // The name pointers are used unchecked here. A catch needs both players, bowled and lbw
        // just the bowler, a run out just the fielder.
        return "b " + bowlerInvolved->getLastName() + " c " + otherPlayerInvolved->getLastName();
    case WicketReason::BOWLED:
        return "b " + bowlerInvolved->getLastName();
    case WicketReason::LBW:
        return "lbw " + bowlerInvolved->getLastName();
    case WicketReason::RUN_OUT:
        break;
    }
    return "run out " + otherPlayerInvolved->getLastName();
}

void Wicket::savedFields(Archive& archive) {
    archive.field("reason", reason, WicketReason::CAUGHT, WicketReason::RUN_OUT);
    archive.requiredField("batsman", batsman);
    archive.field("bowlerInvolved", bowlerInvolved);
    archive.field("otherPlayerInvolved", otherPlayerInvolved);
    // These checks follow the fields because, when reading, the players are known only by then.
    archive.require(bowlerInvolved || reason == WicketReason::RUN_OUT, "a wicket has no bowler");
    archive.require(otherPlayerInvolved || reason == WicketReason::BOWLED || reason == WicketReason::LBW,
                    "a wicket has no fielder");
}

} // namespace kivo
