/*
 * Carries out the answer to a dilemma by turning its effect into a change to the bank, the
 * reputation or the players. Only the two paying effects can be refused.
 */
#include "engagement/random_events/random_event.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"

namespace kivo {

bool RandomEvent::apply(const EventAnswer& answer) const {
    Game& game = GameManager::game();
    bool isApplied = true;
    // Captures a local by reference, so the bank has to call it before apply returns.
    const Action refuse = [&isApplied] { isApplied = false; };
    const Action teachTrait = [this] { player->currentSkill.addAttributeIfAbsent(trait); };

    switch (answer.effect) {
    case EventEffect::PAY:
        game.bank->processOtherExpenditure(cost, {}, refuse);
        break;
    case EventEffect::PAY_FOR_TRAIT:
        // The trait is taught from the callback, not after the call, so a refused payment teaches
        // nothing.
        game.bank->processOtherExpenditure(cost, teachTrait, refuse);
        break;
    case EventEffect::LOSE_REPUTATION:
        // The change is negative: a reputation of 50 is set to 47.
        game.setReputation(game.reputation() + REPUTATION_CHANGE);
        break;
    case EventEffect::SQUAD_UNHAPPY:
        for (const auto& member : game.playerTeam()->players) {
            member->makePlayerUnhappy();
        }
        break;
    case EventEffect::PLAYER_UNHAPPY:
        player->makePlayerUnhappy();
        break;
    case EventEffect::SICKNESS:
        player->injuryStatus.generateSickness(answer.sickness);
        break;
    case EventEffect::TIME_OFF:
        player->unavailableTimeLeft = MATCHES_OFF;
        break;
    }
    // With |=, a refused answer does not cancel a save that was already asked for.
    SaveGameCheckpoint::yesPleaseSave |= isApplied;
    return isApplied;
}

} // namespace kivo
