/*
 * Answers questions about the career by asking the managers that hold the facts, and passes each
 * event to the registered processors in list order. The getters follow their pointers unchecked,
 * so the league, season manager and bank must exist before they are called.
 */
#include "core/career/game.h"

#include "core/money/bank.h"
#include "engagement/adverts/rewarded_video_offers.h"
#include "season/league/league.h"
#include "season/seasons/season_manager.h"

#include <algorithm>

namespace kivo {
namespace {

// Arguments are taken by reference, so processors share one object: what one hook changes in a
// mutable scorecard, the next one sees.
template <typename Hook, typename... Arguments>
void broadcast(const Game& game, Hook hook, Arguments&... arguments) {
    // Walks the live list, so a hook must not add or remove processors, which could invalidate the
    // loop's iterators.
    for (const auto& processor : game.gameStateProcessors) {
        ((*processor).*hook)(arguments...);
    }
}

} // namespace

const std::shared_ptr<Team>& Game::playerTeam() const {
    return league->playerTeam;
}

const std::shared_ptr<Season>& Game::currentSeason() const {
    return seasonManager->currentSeason;
}

int Game::currentYear() const {
    return seasonManager->currentYear;
}

const std::vector<std::shared_ptr<Division>>& Game::divisions() const {
    return seasonManager->divisions;
}

int Game::bankBalance() const {
    return bank->balance();
}

void Game::setReputation(int reputation) {
    // Saved before the clamp: from 95, setting 105 leaves 100 now and 95 as the previous value.
    // Each call overwrites the previous value, even when the reputation stays the same.
    previousReputation = m_reputation;
    m_reputation = std::clamp(reputation, 0, MAX_REPUTATION);
}

void Game::sendBeforeFirstSeasonEvent() {
    broadcast(*this, &GameStateProcessor::onBeforeFirstSeason);
}

void Game::sendOnStartSeasonEvent() {
    // Dereferences the current season, so one must have been set up first.
    broadcast(*this, &GameStateProcessor::onStartSeason, *currentSeason());
}

void Game::sendOnEndSeasonEvent() {
    broadcast(*this, &GameStateProcessor::onEndSeason, *currentSeason());
    // Runs after the processors' hooks, so it works on the state they leave behind.
    Coach::applyCoachAttrs(*this);
}

void Game::sendOnUserMatchStartEvent() {
    broadcast(*this, &GameStateProcessor::onUserMatchStart);
}

void Game::sendOnAnyMatchEndEvent(const Scorecard& scorecard) {
    broadcast(*this, &GameStateProcessor::onAnyMatchEnd, scorecard);
}

void Game::sendOnUserMatchEndEvent(Scorecard& scorecard) {
    // Refilled before the broadcast, so hooks already see the new count.
    RewardedVideoOffers::turnsAvailable = RewardedVideoOffers::TURNS_AFTER_A_MATCH;
    broadcast(*this, &GameStateProcessor::onUserMatchEnd, scorecard);
}

void Game::sendOnMarketPlayerBought() {
    broadcast(*this, &GameStateProcessor::onMarketPlayerBought);
}

void Game::sendOnContractRenewed(const std::shared_ptr<Player>& player) {
    broadcast(*this, &GameStateProcessor::onContractRenewed, player);
}

void Game::sendOnTrainingPackBought(const TrainingItem& item) {
    broadcast(*this, &GameStateProcessor::onTrainingPackBought, item);
}

void Game::sendOnStadiumUpgraded() {
    broadcast(*this, &GameStateProcessor::onStadiumUpgraded);
}

void Game::sendOnPlayerReleased(const std::shared_ptr<Player>& player) {
    broadcast(*this, &GameStateProcessor::onPlayerReleased, player);
}

void Game::sendOnTrainingFacilityUpgraded() {
    broadcast(*this, &GameStateProcessor::onTrainingFacilityUpgraded);
}

} // namespace kivo
