/*
 * Tracks how tired a player is from match to match. Each match lowers or raises a number between 0
 * and FULL_FITNESS, and every change made here is followed by updateTiredness, which brings the
 * traits on the player's current skill into line with it. Those traits are what weaken him in
 * play.
 */
#include "core/player/fitness_manager.h"

#include "core/player/player.h"
#include "foundation/archive/archive.h"
#include "foundation/random.h"
#include "match/scorecard/scorecard.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr int VERY_TIRED_BELOW = 15;
constexpr int TIRED_BELOW = 40;
constexpr int COST_OF_PLAYING = 3;
constexpr int BALLS_FACED_PER_POINT = 6;
constexpr int GAIN_FROM_REST = 40;

void updateTiredness(Player& player, int fitness) {
    // Both traits are set on every update, so that moving between bands also clears the old one.
    // They never hold together: 14 is very tired, 15 to 39 is tired, and 40 is neither.
    player.currentSkill.setAttribute(MentalAttribute::VERY_TIRED, fitness < VERY_TIRED_BELOW);
    player.currentSkill.setAttribute(MentalAttribute::TIRED, fitness >= VERY_TIRED_BELOW && fitness < TIRED_BELOW);
}

} // namespace

void FitnessManager::computeFitnessForPlayer(const Scorecard& scorecard, Player& player) {
    const Batter* batter = scorecard.getBatterObjectForPlayer(player);
    // Having no batter entry counts as a rest. Otherwise 30 balls faced cost 3 + 30 / 6 = 8
    // points, and a remainder of fewer than six balls costs nothing.
    int change = batter != nullptr ? -COST_OF_PLAYING - batter->ballsFaced / BALLS_FACED_PER_POINT : GAIN_FROM_REST;
    if (const Bowler* bowler = scorecard.getBowlerObjectForPlayer(player)) {
        // One draw serves for all his overs, so a draw of 2 with four overs takes off 8 more
        // points.
        change -= rng::range(1, 4) * static_cast<int>(bowler->overs.size());
    }
    fitness = std::clamp(fitness + change, 0, FULL_FITNESS);
    updateTiredness(player, fitness);
}

void FitnessManager::resetFitness(Player& player) {
    fitness = FULL_FITNESS;
    updateTiredness(player, fitness);
}

std::string_view FitnessManager::getFitnessDesc() const {
    if (fitness < VERY_TIRED_BELOW) {
        return "Very Tired";
    }
    return fitness < TIRED_BELOW ? "Tired" : "Fresh";
}

void FitnessManager::savedFields(Archive& archive) {
    archive.field("fitness", fitness, 0, FULL_FITNESS);
}

} // namespace kivo
