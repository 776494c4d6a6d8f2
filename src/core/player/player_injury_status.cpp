/*
 * Gives a player an injury or sickness as a number of matches to miss and a name to show.
 * generateInjury() chooses between three grades and hands over to the function for that grade,
 * which sets both fields together. Player::onUserMatchEnd() later counts the duration down, while
 * the name stays behind.
 */
#include "core/player/player_injury_status.h"

#include "core/career/game_manager.h"
#include "core/utils/coin_flip.h"
#include "foundation/archive/archive.h"
#include "season/seasons/season.h"

#include <fmt/format.h>

#include <array>

namespace kivo {
namespace {

constexpr std::array MINOR_INJURIES{"Ankle sprain",     "Neck sprain",   "Hamstring strain",
                                    "Back Muscle Pain", "Pinched Nerve", "Shin Splints",
                                    "Lower Back Pain",  "Neck Strain",   "Side Stitch"};
constexpr std::array SERIOUS_INJURIES{"Knee Bursitis",         "Bicep Tendonitis", "Plantar Fasciitis",
                                      "Rotator Cuff Syndrome", "Tennis Elbow",     "Thigh Strain",
                                      "Dislocated Shoulder"};
constexpr std::array LONG_TERM_INJURIES{"Torn Meniscus", "Torn Hamstring", "Torn calf muscle", "Torn ACL",
                                        "Broken Leg",    "Broken Ankle",   "Torn Rotator Cuff"};

constexpr int FIRST_ROUND_WITH_SERIOUS_INJURIES = 4;

} // namespace

void PlayerInjuryStatus::generateInjury() {
    // Leaves the fields as they were, so a caller has to look at the player afterwards to know
    // whether he was hurt.
    if (GameManager::disableInjuries) {
        return;
    }
    // A failed flip or an early round settles on a minor injury. Otherwise a second flip decides
    // between long-term and serious, which makes long-term the rarest way out when two heads are
    // the less likely result.
    if (!CoinFlip::flipTwoHeads() ||
        GameManager::currentSeason().nextRoundNumber() < FIRST_ROUND_WITH_SERIOUS_INJURIES) {
        generateMinorInjury();
    } else if (CoinFlip::flipTwoHeads()) {
        generateLongTermInjury();
    } else {
        generateSeriousInjury();
    }
}

void PlayerInjuryStatus::generateMinorInjury() {
    injuryDuration = rng::range(1, 4);
    injury = CoinFlip::pick(MINOR_INJURIES);
}

void PlayerInjuryStatus::generateSeriousInjury() {
    injuryDuration = rng::range(4, 12);
    injury = CoinFlip::pick(SERIOUS_INJURIES);
}

void PlayerInjuryStatus::generateLongTermInjury() {
    // Long-term injuries have a fixed length, unlike the two other grades.
    injuryDuration = 14;
    injury = CoinFlip::pick(LONG_TERM_INJURIES);
}

void PlayerInjuryStatus::generateSickness(std::string_view sickness) {
    // Replaces any injury still running, along with its remaining matches.
    injuryDuration = 1;
    injury = sickness;
}

std::string PlayerInjuryStatus::getInjuryStatus() const {
    // A duration of 1 gives "Out 1 match". Any other number, 0 included, takes the plural.
    return fmt::format("Out {} {}", injuryDuration, injuryDuration == 1 ? "match" : "matches");
}

void PlayerInjuryStatus::savedFields(Archive& archive) {
    archive.field("injuryDuration", injuryDuration);
    archive.field("injury", injury);
}

} // namespace kivo
