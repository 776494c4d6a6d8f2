/*
 * Compares a contract's last year with the current season and values what is left of it. The two
 * year checks exclude each other: a contract is still running in its last season and has expired
 * only in the next.
 */
#include "core/player/player_contract.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"
#include "season/seasons/season.h"

namespace kivo {

bool PlayerContract::isContractExpired() const {
    return yearContractExpiring < GameManager::currentSeason().year;
}

bool PlayerContract::isContractExpiringThisSeason() const {
    return yearContractExpiring == GameManager::currentSeason().year;
}

int PlayerContract::getPlayerContractValueRemaining(const Player& player) {
    const auto& contract = player.currentContract;
    if (!contract || contract->isContractExpired()) {
        return 0;
    }
    const int seasonValue = player.marketCost();
    // Only the unplayed share of the current season counts. With a market cost of 100, a share of
    // 0.25 and two later seasons, the result is 25 + 200 = 225.
    const float thisSeason =
        GameManager::currentSeason().getPercentOfSeasonRemaining() * static_cast<float>(seasonValue);
    const int laterSeasons = saturatingSubtract(contract->yearContractExpiring, GameManager::game().currentYear());
    // The saturating product keeps a far expiry year from overflowing.
    return truncateToInt(thisSeason + static_cast<float>(saturatingMultiply(laterSeasons, seasonValue)));
}

void PlayerContract::savedFields(Archive& archive) {
    archive.field("contractCost", contractCost);
    archive.field("yearContractSigned", yearContractSigned);
    archive.field("yearContractExpiring", yearContractExpiring);
    archive.field("isPlanningToRetireAtEndOfContract", isPlanningToRetireAtEndOfContract);
}

} // namespace kivo
