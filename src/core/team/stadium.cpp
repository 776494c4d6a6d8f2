/*
 * Works out the gate from reputation, ticket price and seats, and pays it into the bank after the
 * user's home matches. Demand is capped by the seats of the current level, and the result is
 * multiplied by the ticket price. Nothing is cached, so a change of price or level counts from the
 * next call.
 */
#include "core/team/stadium.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/seasons/season.h"

#include <algorithm>
#include <cmath>

namespace kivo {

int Stadium::getStadiumCapacityForLevel(int level) {
    return saturatingMultiply(level, SEATS_PER_BLOCK);
}

int Stadium::getPotentialCapacity() const {
    const auto reputation = static_cast<float>(GameManager::game().reputation());
    // At reputation 55 and price 11 this is (10 + 39 - 16.5) / 5 = 6.5, and 10 * exp(6.5) gives
    // 6651 people; level 1 seats 5000 of them, for an income of 55000. At reputation 0 a price of
    // 26 brings the appeal to 0, and so nobody comes.
    const float appeal = (reputation / 5.5F + 39 - 1.5F * static_cast<float>(ticketPrice)) / 5;
    return appeal <= 0 ? 0 : truncateToInt(10 * std::exp(appeal));
}

int Stadium::getExpectedCapacity() const {
    return std::min(getStadiumCapacityForLevel(level), getPotentialCapacity());
}

int Stadium::getExpectedIncome() const {
    return saturatingMultiply(ticketPrice, getExpectedCapacity());
}

void Stadium::onUserMatchEnd(Scorecard& scorecard) {
    if (scorecard.matchDayItem->homeTeam->isUserTeam()) {
        GameManager::bank().processStadiumIncome(getExpectedIncome());
    }
}

void Stadium::onEndSeason(Season& season) {
    if (season.isUserTeamPromoted()) {
        isPitchCustomisationUnlocked = true;
    }
}

void Stadium::savedFields(Archive& archive) {
    archive.field("level", level, 1, MAX_STADIUM_SIZE);
    archive.field("ticketPrice", ticketPrice);
    archive.field("selectedPitchConditions", selectedPitchConditions);
    archive.field("isPitchCustomisationUnlocked", isPitchCustomisationUnlocked);
}

} // namespace kivo
