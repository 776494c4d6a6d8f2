/*
 * Moves the club's cash and keeps the season's accounts in step with it. Income goes through earn,
 * and optional costs through spend, which refuses what the balance cannot cover and otherwise
 * calls charge. Loan instalments after a match call charge directly, so they are taken even from
 * an empty account. Each route ends in setBalance and adds to one counter, and the two counter
 * lists drive both the totals and the clearing at season's end.
 */
#include "core/money/bank.h"

#include "club/finances/loan_manager.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/host.h"
#include "core/player/player.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"
#include "match/scorecard/scorecard.h"
#include "season/seasons/season_manager.h"

#include <array>
#include <span>

namespace kivo {
namespace {

using Counter = int Bank::*;

// A counter missing from both lists would be left out of the totals and would carry over into the
// next season.
constexpr std::array EXPENDITURE_COUNTERS{
    &Bank::playerContractExpenditureThisSeason, &Bank::releasedPlayerExpenditureThisSeason,
    &Bank::otherExpenditureThisSeason,          &Bank::trainingPacksExpenditureThisSeason,
    &Bank::stadiumUpgradeExpenditureThisSeason, &Bank::loanPaymentsExpendiureThisSeason,
};
// Borrowed money counts as income here, and its repayment as expenditure above.
constexpr std::array INCOME_COUNTERS{
    &Bank::sponsorIncomeThisSeason,    &Bank::investmentIncomeThisSeason, &Bank::stadiumIncomeThisSeason,
    &Bank::prizeMoneyIncomeThisSeason, &Bank::merchIncomeThisSeason,      &Bank::otherIncomeThisSeason,
    &Bank::loanIncomeThisSeason,
};

// Each entry is a pointer to a member, read from the given bank by .*; the sum stops at the limit
// of int.
int total(const Bank& bank, std::span<const Counter> counters) {
    int sum = 0;
    for (const Counter counter : counters) {
        sum = saturatingAdd(sum, bank.*counter);
    }
    return sum;
}

void reset(Bank& bank, std::span<const Counter> counters) {
    for (const Counter counter : counters) {
        bank.*counter = 0;
    }
}

} // namespace

// Remembers one step back only. If a match takes an instalment of 30 from 100 and then pays a
// prize of 20, the balance goes 100, 70, 90 and previousBalance ends at 70.
void Bank::setBalance(int balance) {
    previousBalance = m_balance;
    m_balance = balance;
}

void Bank::processTransferExpenditure(int cost, const Action& onSuccess, const Action& onFailure) {
    spend(playerContractExpenditureThisSeason, cost, onSuccess, onFailure);
}

void Bank::processReleasedPlayerExpenditure(int cost, const Action& onSuccess, const Action& onFailure) {
    // Captures by reference, which holds because spend runs the callback before it returns.
    const auto onPaid = [&] {
        // A free release still succeeds, but leaves no balance change to show.
        if (cost != 0) {
            Host::get().markBankBalanceChangePending();
        }
        // Runs after the cash has been taken, so the caller's action sees the new balance.
        perform(onSuccess);
    };
    spend(releasedPlayerExpenditureThisSeason, cost, onPaid, onFailure);
}

void Bank::processOtherExpenditure(int cost, const Action& onSuccess, const Action& onFailure) {
    spend(otherExpenditureThisSeason, cost, onSuccess, onFailure);
}

void Bank::processTrainingUpgradedExpenditure(int cost, const Action& onSuccess, const Action& onFailure) {
    spend(trainingPacksExpenditureThisSeason, cost, onSuccess, onFailure);
}

void Bank::processStadiumUpgradeExpenditure(int cost, const Action& onSuccess, const Action& onFailure) {
    spend(stadiumUpgradeExpenditureThisSeason, cost, onSuccess, onFailure);
}

void Bank::processLoanPaymentExpenditure(int cost, const Action& onSuccess, const Action& onFailure) {
    spend(loanPaymentsExpendiureThisSeason, cost, onSuccess, onFailure);
}

int Bank::getNetIncomeThisSeason() const {
    return total(*this, INCOME_COUNTERS);
}

int Bank::getNetExpenditureThisSeason() const {
    return total(*this, EXPENDITURE_COUNTERS);
}

void Bank::onUserMatchEnd(Scorecard& scorecard) {
    const Game& game = GameManager::game();
    // Read before the loan manager processes the repayment, so the sum charged is the one that was
    // due for this match.
    loanRepaymentLastMatch = game.loanManager->getTotalLoanRepaymentForNextMatch();
    // Uses charge, not spend: with a balance of 50 and 80 due, the club goes to -30.
    charge(loanPaymentsExpendiureThisSeason, loanRepaymentLastMatch);
    game.loanManager->processBankLoansRepayment();

    // The scorecard may name nobody, and the prize is paid only for a player of the user's team.
    if (scorecard.MOTM && scorecard.MOTM->isUserTeamPlayer()) {
        processPrizeMoneyIncome(game.seasonManager->getMOTMPrizeMoney());
    }
}

void Bank::onEndSeason(Season& /*season*/) {
    reset(*this, EXPENDITURE_COUNTERS);
    reset(*this, INCOME_COUNTERS);
    // The cash itself carries over; what is left becomes the opening balance of the next season's
    // accounts.
    seasonStartingBalance = m_balance;
}

void Bank::earn(int& counter, int income) {
    // Drops the sign, so -500 earns 500.
    const int amount = magnitudeOf(income);
    setBalance(saturatingAdd(m_balance, amount));
    // Balance and counter are limited separately: with the balance at its limit, the counter can
    // still grow.
    counter = saturatingAdd(counter, amount);
}

// Makes no check of the balance and takes the amount as given, so a negative one would add cash.
// spend passes a magnitude for this reason.
void Bank::charge(int& counter, int amount) {
    setBalance(saturatingSubtract(m_balance, amount));
    counter = saturatingAdd(counter, amount);
}

void Bank::spend(int& counter, int cost, const Action& onSuccess, const Action& onFailure) {
    const int amount = magnitudeOf(cost);
    // A cost equal to the balance is allowed and leaves zero. While the balance is negative, even
    // a cost of 0 is refused.
    if (m_balance < amount) {
        perform(onFailure);
        return;
    }
    // The books are settled before the callback, which may itself read the balance or spend again.
    charge(counter, amount);
    perform(onSuccess);
}

// The keys identify the values in a saved career, so they must stay exactly as spelt even if a
// member is renamed.
void Bank::savedFields(Archive& archive) {
    archive.field("_balance", m_balance);
    archive.field("seasonStartingBalance", seasonStartingBalance);
    archive.field("playerContractExpenditureThisSeason", playerContractExpenditureThisSeason);
    archive.field("releasedPlayerExpenditureThisSeason", releasedPlayerExpenditureThisSeason);
    archive.field("otherExpenditureThisSeason", otherExpenditureThisSeason);
    archive.field("trainingPacksExpenditureThisSeason", trainingPacksExpenditureThisSeason);
    archive.field("stadiumUpgradeExpenditureThisSeason", stadiumUpgradeExpenditureThisSeason);
    archive.field("loanPaymentsExpendiureThisSeason", loanPaymentsExpendiureThisSeason);
    archive.field("sponsorIncomeThisSeason", sponsorIncomeThisSeason);
    archive.field("investmentIncomeThisSeason", investmentIncomeThisSeason);
    archive.field("stadiumIncomeThisSeason", stadiumIncomeThisSeason);
    archive.field("prizeMoneyIncomeThisSeason", prizeMoneyIncomeThisSeason);
    archive.field("merchIncomeThisSeason", merchIncomeThisSeason);
    archive.field("otherIncomeThisSeason", otherIncomeThisSeason);
    archive.field("loanIncomeThisSeason", loanIncomeThisSeason);
    archive.field("previousBalance", previousBalance);
    archive.field("loanRepaymentLastMatch", loanRepaymentLastMatch);
}

} // namespace kivo
