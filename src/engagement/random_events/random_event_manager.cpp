/*
 * Decides whether a dilemma follows a match, and draws one with its price and, where needed, its
 * player and trait. The two public calls are separate steps: isEventDue only rolls and counts
 * nothing, while generateRandomEvent uses up one of the season's events. Prices rise with the
 * club's balance.
 */
#include "engagement/random_events/random_event_manager.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/money.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "core/utils/coin_flip.h"
#include "core/utils/utils.h"
#include "engagement/checkpoints/checkpoint_manager.h"
#include "engagement/random_events/dilemmas.h"
#include "season/seasons/season.h"

namespace kivo {
namespace {

constexpr int MOST_EVENTS_IN_A_SEASON = 2;
constexpr int FIRST_ROUND_WITH_EVENTS = 3;
constexpr int MATCHES_PER_EVENT = 7;

// The limits are exclusive: a balance of exactly HALF_MILLION still costs 25'000, and one more
// makes it 30'000.
int costOfClubEvent(int balance) {
    if (balance > Money::MILLION) {
        return 40'000;
    }
    if (balance > Money::HALF_MILLION) {
        return 30'000;
    }
    return balance > Money::TWO_HUNDRED_THOUSAND ? 25'000 : 20'000;
}

// One that he holds already would be paid for and then count twice.
PlayerAttribute traitToLearn(const Player& player) {
    std::vector<PlayerAttribute> traits = PlayerAttribute::getAllAttributes();
    std::erase_if(traits, [&player](PlayerAttribute trait) {
        return trait.isNegativeAttribute() || player.currentSkill.hasAttribute(trait);
    });
    // The list is empty only when he holds every trait that is not negative. A random positive one
    // is drawn then, so that pick is not handed an empty list.
    return traits.empty() ? PlayerAttribute::getRandomAttributePositiveAttribute() : utils::pick(traits);
}

std::optional<RandomEvent> drawPlayerEvent(const Game& game) {
    // A copy, so that erasing the injured below leaves the squad itself whole.
    auto candidates = game.playerTeam()->players;
    std::erase_if(candidates, [](const auto& player) { return player->isInjured(); });
    if (candidates.empty()) {
        return std::nullopt;
    }
    RandomEvent event;
    event.cost = game.bankBalance() > Money::TWO_HUNDRED_THOUSAND ? 20'000 : 10'000;
    event.player = CoinFlip::pick(candidates);
    event.dilemma = utils::pick(PLAYER_DILEMMAS);
    if (event.dilemma.yes.effect == EventEffect::PAY_FOR_TRAIT) {
        event.trait = traitToLearn(*event.player);
    }
    return event;
}

} // namespace

bool RandomEventManager::isEventDue() {
    const Game& game = GameManager::game();
    // The roll comes last, so it is made only while the season has events left and round 3 has
    // been reached.
    return game.checkpointManager->randomEventCheckpointsShownThisSeason < MOST_EVENTS_IN_A_SEASON &&
           game.currentSeason()->nextRoundNumber() >= FIRST_ROUND_WITH_EVENTS && rng::oneIn(MATCHES_PER_EVENT);
}

std::optional<RandomEvent> RandomEventManager::generateRandomEvent() {
    const Game& game = GameManager::game();
    // Counted before the draw, so an empty result uses up one of the two as well.
    ++game.checkpointManager->randomEventCheckpointsShownThisSeason;
    SaveGameCheckpoint::yesPleaseSave = true;

    // A rich club gets a second chance of the dearer kind.
    const int balance = game.bankBalance();
    // With even flips, a club at or above HALF_MILLION gets a club event three times in four (1/2
    // + 1/2 × 1/2), any other club one time in two.
    if ((balance >= Money::HALF_MILLION && CoinFlip::flip()) || CoinFlip::flip()) {
        return RandomEvent{.dilemma = utils::pick(CLUB_DILEMMAS), .cost = costOfClubEvent(balance)};
    }
    return drawPlayerEvent(game);
}

} // namespace kivo
