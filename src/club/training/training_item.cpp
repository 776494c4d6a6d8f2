/*
 * Supplies the pool of players a pack can go to by default, and the step that marks a pack as
 * bought.
 */
#include "club/training/training_item.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/team/team.h"

namespace kivo {

std::vector<std::shared_ptr<Player>> TrainingItem::getEligiblePlayers() const {
    return GameManager::game().playerTeam()->players;
}

void TrainingItem::markBought() {
    GameManager::game().sendOnTrainingPackBought(*this);
    isUsed = true;
}

} // namespace kivo
