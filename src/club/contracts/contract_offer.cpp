/*
 * Works out the price, the odds and the length of a contract offer, and carries out the signing.
 * The fee covers all the years together, so adding years without raising it makes refusal
 * likelier. submit checks the player's situation first, then his willingness, then the club's
 * money; only a successful payment reaches processTransferSuccess, which moves the player and
 * writes his contract.
 */
#include "club/contracts/contract_offer.h"

#include "club/market/market.h"
#include "club/youth_academy/youth_academy_manager.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "foundation/random.h"
#include "foundation/saturate.h"
#include "season/seasons/season.h"

#include <algorithm>

namespace kivo {

ContractOffer::ContractOffer(std::shared_ptr<Player> player)
    : m_player(std::move(player)), m_fee(m_player->marketCost()) {}

void ContractOffer::changeFee(int difference) {
    m_fee = std::max(0, saturatingAdd(m_fee, difference));
}

void ContractOffer::changeYears(int difference) {
    // Four years plus one stays at four, and one year minus one stays at one.
    m_years = std::clamp(m_years + difference, 1, MAX_YEARS);
}

// Squares the yearly fee's share of his price. The full price for one year gives 100, but the same
// fee over two years gives 0.5 * 0.5, or 25.
float ContractOffer::getAcceptanceProbability() const {
    const int price = m_player->marketCost();
    // Also keeps the division below from having a zero divisor.
    if (price <= 0) {
        return 100;
    }
    const float shareOfPrice = static_cast<float>(m_fee) / static_cast<float>(m_years) / static_cast<float>(price);
    return std::min(100 * (shareOfPrice * shareOfPrice), 100.0F);
}

bool ContractOffer::isEligibleForRebateYearOne() const {
    // A newcomer who signs after the last game plays his first year next season, so none of it has gone by.
    return !isUnderContract() && !beginsNextSeason() && GameManager::currentSeason().getPercentOfSeasonRemaining() != 1;
}

int ContractOffer::getRebateForFirstYear() const {
    if (!isEligibleForRebateYearOne()) {
        return 0;
    }
    const float feePerYear = static_cast<float>(m_fee) / static_cast<float>(m_years);
    // The remaining season is a fraction from the season, not a percentage. A fee of 40000 for two
    // years is 20000 a year; with 0.25 of the season left, 15000 comes off.
    return truncateToInt(feePerYear - feePerYear * GameManager::currentSeason().getPercentOfSeasonRemaining());
}

int ContractOffer::getTotalCost() const {
    // The tax is added after the rebate, so the rebate never reduces it.
    return saturatingAdd(std::max(0, m_fee - getRebateForFirstYear()), m_player->marketTax);
}

int ContractOffer::getExpiryYear() const {
    // A two-year contract signed in 2030 ends in 2031 when it starts at once, or in 2032 when it
    // starts next season.
    return GameManager::currentSeason().year + m_years - (beginsNextSeason() ? 0 : 1);
}

ContractOffer::Answer ContractOffer::submit() {
    // Keeps a second submit of the same offer from charging the club again.
    if (m_isSigned) {
        return Answer::SIGNED;
    }
    const auto& contract = m_player->currentContract;
    if (contract && contract->isPlanningToRetireAtEndOfContract) {
        return Answer::RETIRING;
    }
    if (isUnderContract() && !contract->isContractExpiringThisSeason()) {
        return Answer::PLENTY_OF_TIME_LEFT;
    }
    if (!shouldAcceptContract()) {
        raiseTax();
        return Answer::REFUSED;
    }
    // m_isSigned is read straight after this call, so the answer relies on the bank running the
    // callback before it returns.
    GameManager::bank().processTransferExpenditure(getTotalCost(), [this] { processTransferSuccess(); }, {});
    return m_isSigned ? Answer::SIGNED : Answer::NOT_ENOUGH_MONEY;
}

bool ContractOffer::isUnderContract() const {
    return m_player->currentContract && !m_player->currentContract->isContractExpired();
}

bool ContractOffer::beginsNextSeason() const {
    // With a contract on record, only whether it still runs counts; the end of the season decides
    // for a player without one.
    return m_player->currentContract ? isUnderContract() : GameManager::currentSeason().isEndOfSeason();
}

bool ContractOffer::shouldAcceptContract() const {
    return rng::range(0, 100) < static_cast<int>(getAcceptanceProbability());
}

void ContractOffer::raiseTax() {
    int& tax = m_player->marketTax;
    // The first refusal sets a fifth of his price and each later one doubles it: 50000 gives
    // 10000, then 20000, then 40000.
    tax = tax == 0 ? truncateToInt(static_cast<float>(m_player->marketCost()) * 0.2F) : saturatingMultiply(tax, 2);
    SaveGameCheckpoint::yesPleaseSave = true;
}

void ContractOffer::processTransferSuccess() {
    Game& game = GameManager::game();
    // Built before currentContract is overwritten, because getExpiryYear depends on the old
    // contract.
    const PlayerContract contract{.yearContractSigned = game.currentSeason()->year,
                                  .yearContractExpiring = getExpiryYear()};
    m_isSigned = true;
    m_player->marketTax = 0;
    SaveGameCheckpoint::yesPleaseSave = true;

    // The academy is tried first; a player it does not graduate is then told apart by whether he
    // has a contract.
    if (game.youthAcademyManager->graduate(*m_player)) {
        m_player->currentContract = contract;
        joinClub();
        KivoAnalytics::logEvent(LogKeys::EVENT_ACADEMY_PLAYER_SIGNED);
    } else if (m_player->currentContract) {
        // Sent while the old contract is still in place, so a handler that runs during the call
        // sees the old terms.
        game.sendOnContractRenewed(m_player);
        m_player->currentContract = contract;
    } else {
        game.market->removePlayer(m_player);
        m_player->currentContract = contract;
        joinClub();
        game.sendOnMarketPlayerBought();
        KivoAnalytics::logEvent(LogKeys::EVENT_MARKET_PURCHASE);
    }
}

void ContractOffer::joinClub() {
    const Game& game = GameManager::game();
    game.playerTeam()->addPlayer(m_player);
    m_player->originalSigningYear = game.currentYear();
}

} // namespace kivo
