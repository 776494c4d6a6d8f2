/*
 * Lists the income and costs of one match as labelled lines and adds them up. The amounts are read
 * from the current game, while the scorecard decides whether the lines for a home match, a win and
 * the match award apply. Merchandise is listed even at zero; repayments and sponsorship are left
 * out when they are zero.
 */
#include "club/finances/match_day_finances.h"

#include "club/sponsors/sponsoring.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/player/player.h"
#include "core/team/merch.h"
#include "core/team/stadium.h"
#include "core/team/team.h"
#include "foundation/saturate.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/seasons/season_manager.h"

#include <fmt/core.h>

namespace kivo {
namespace {

// With one decimal or two: "2.0x", "1.13x".
std::string multiplierText(float multiplier) {
    std::string number = fmt::format("{:.2f}", multiplier);
    // Drops a single zero, so "2.00" becomes "2.0" and keeps one decimal.
    if (number.ends_with('0')) {
        number.pop_back();
    }
    return number + 'x';
}

} // namespace

MatchDayFinances MatchDayFinances::of(const Scorecard& scorecard) {
    const Game& game = GameManager::game();
    std::vector<Item> items;
    // Read from the bank's record, since the loan manager forgets a loan once its last instalment
    // is taken.
    if (const int repayment = game.bank->loanRepaymentLastMatch; repayment != 0) {
        // Stored as a negative amount so that total() can simply add up the lines.
        items.push_back({"Loan Repayments", "", saturatingSubtract(0, repayment)});
    }
    if (scorecard.matchDayItem->homeTeam->isUserTeam()) {
        items.push_back({"Stadium Income", "", game.stadium->getExpectedIncome()});
    }
    items.push_back({"Merchandise Income", "", game.merch->getMerchIncome()});
    if (const int perGame = game.sponsoring->getSponsorIncomeForPerGame(); perGame != 0) {
        items.push_back({"Sponsorship", "INCOME PER GAME", perGame});
    }
    if (const int perWin = game.sponsoring->getSponsorIncomeForWin(); perWin != 0 && scorecard.didUserTeamWin()) {
        items.push_back({"Sponsorship", "INCOME PER WIN", perWin});
    }
    // MOTM can be null, so it is tested before the player is asked for his team.
    if (scorecard.MOTM && scorecard.MOTM->isUserTeamPlayer()) {
        items.push_back({"Man of the Match Award",
                         "DIVISION MULTIPLIER = " + multiplierText(game.seasonManager->getMOTMDivisionMultiplier()),
                         game.seasonManager->getMOTMPrizeMoney()});
    }
    return {std::move(items)};
}

int MatchDayFinances::total() const {
    int sum = 0;
    for (const Item& item : items) {
        sum = saturatingAdd(sum, item.money);
    }
    return sum;
}

} // namespace kivo
