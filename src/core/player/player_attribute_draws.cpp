/*
 * Draws random traits for players by picking from lists of the traits that may come up. The
 * batting and bowling lists feed their own draws and are joined into one for the draw of a
 * positive trait. Leadership has a weighted draw of its own, and its traits are not in the joined
 * list.
 */
#include "core/player/player_attribute.h"
#include "core/utils/coin_flip.h"
#include "core/utils/utils.h"

#include <array>

namespace kivo {

std::vector<PlayerAttribute> BattingAttribute::getAllAttributes() {
    // BATTING_IN_FORM and BATTING_OUT_OF_POSITION are left out, so no draw gives them. The first
    // follows the player's form and is set in Player::computeForm().
    return {BIG_HITTER,
            THE_WALL,
            FINISHER,
            THRIVES_AGAINST_SEAM,
            THRIVES_AGAINST_SPIN,
            SPECIALIST_BATTING_FIRST,
            SPECIALIST_CHASING,
            FLAT_TRACK_BULLY,
            POOR_AGAINST_SEAM,
            POOR_AGAINST_SPIN,
            POOR_AGAINST_NEW_BALL,
            POOR_ON_CRACKED_PITCHES,
            POOR_ON_GREEN_BELTS};
}

PlayerAttribute BattingAttribute::getRandomAttribute() {
    return utils::pick(getAllAttributes());
}

std::vector<PlayerAttribute> BowlingAttribute::getAllAttributes() {
    return {DEATH_BOWLER, PARTNERSHIP_BREAKER, STOCK_BOWLER, SPEEDSTER, ERRATIC, POOR_DEATH_BOWLER};
}

PlayerAttribute BowlingAttribute::getRandomAttribute() {
    return utils::pick(getAllAttributes());
}

// Half of all players have none, and the four others share the other half.
PlayerAttribute LeadershipAttribute::getRandomAttribute() {
    const std::array leaders{BORN_WINNER, AGGRESSIVE, MISERLY, BAD_INFLUENCE};
    const int draw = CoinFlip::flip(16);
    // Two draws lead to each leader: 0 and 1 give BORN_WINNER, 6 and 7 give BAD_INFLUENCE. From 8
    // on it is NONE.
    return draw < 8 ? leaders[draw / 2] : NONE;
}

std::vector<PlayerAttribute> PlayerAttribute::getAllAttributes() {
    std::vector<PlayerAttribute> attributes = BattingAttribute::getAllAttributes();
    for (const PlayerAttribute attribute : BowlingAttribute::getAllAttributes()) {
        attributes.push_back(attribute);
    }
    return attributes;
}

PlayerAttribute PlayerAttribute::getRandomAttributePositiveAttribute() {
    std::vector<PlayerAttribute> attributes = getAllAttributes();
    // Works on its own copy of the list, so the full list stays as it was for other callers.
    std::erase_if(attributes, [](PlayerAttribute attribute) { return attribute.isNegativeAttribute(); });
    return utils::pick(attributes);
}

} // namespace kivo
