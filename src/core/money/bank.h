/*
 * Declares the account that pairs every payment or income with a season counter. Each process
 * method only picks the counter; the private helpers do the work, so cash and counter move
 * together. As a GameStateProcessor it also reacts to the end of a user match, by taking loan
 * instalments, and to the end of a season, by closing the accounts. The counters are public, which
 * the member-pointer lists in bank.cpp need.
 */
#pragma once

#include "core/career/game_state_processor.h"
#include "core/money/money.h"
#include "foundation/action.h"

#include <string_view>

namespace kivo {

class Archive;

// The club's cash, and the season's accounts by kind. The sign of a cost or an income is ignored.
class Bank : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "Bank";

    // Only loan instalments can take the balance below zero.
    int balance() const { return m_balance; }
    // Touches no season counter, so a direct call changes the cash without appearing in the
    // accounts.
    void setBalance(int balance);

    // A cost above the balance changes nothing and runs `onFailure`.
    void processTransferExpenditure(int cost, const Action& onSuccess, const Action& onFailure);
    // Also has the next screen show the balance pop-up when the cost is not zero.
    void processReleasedPlayerExpenditure(int cost, const Action& onSuccess, const Action& onFailure);
    void processOtherExpenditure(int cost, const Action& onSuccess, const Action& onFailure);
    void processTrainingUpgradedExpenditure(int cost, const Action& onSuccess, const Action& onFailure);
    void processStadiumUpgradeExpenditure(int cost, const Action& onSuccess, const Action& onFailure);
    // Refused when the cash is short, unlike the instalment that onUserMatchEnd takes.
    void processLoanPaymentExpenditure(int cost, const Action& onSuccess, const Action& onFailure);

    void processLoanIncome(int income) { earn(loanIncomeThisSeason, income); }
    void processSponsorIncome(int income) { earn(sponsorIncomeThisSeason, income); }
    void processInvestmentIncome(int income) { earn(investmentIncomeThisSeason, income); }
    void processStadiumIncome(int income) { earn(stadiumIncomeThisSeason, income); }
    void processPrizeMoneyIncome(int income) { earn(prizeMoneyIncomeThisSeason, income); }
    void processMerchIncome(int income) { earn(merchIncomeThisSeason, income); }
    void processOtherIncome(int income) { earn(otherIncomeThisSeason, income); }

    // Both are positive.
    int getNetIncomeThisSeason() const;
    // Each total covers its own side alone: with income 900 and expenditure 400, the season's
    // result is the difference, 500.
    int getNetExpenditureThisSeason() const;

    void onUserMatchEnd(Scorecard& scorecard) override;
    // Clears every season counter, so read the season's totals before this runs.
    void onEndSeason(Season& season) override;

    void savedFields(Archive& archive);

    // While changes go through the process methods and no limit is hit, this plus income minus
    // expenditure equals the balance: 1000 + 300 - 200 = 1100.
    int seasonStartingBalance = Money::GAME_START_MONEY;
    // A further counter needs three things: a member here, an entry in one of the lists in
    // bank.cpp and a line in savedFields.
    int playerContractExpenditureThisSeason = 0;
    int releasedPlayerExpenditureThisSeason = 0;
    int otherExpenditureThisSeason = 0;
    int trainingPacksExpenditureThisSeason = 0;
    int stadiumUpgradeExpenditureThisSeason = 0;
    int loanPaymentsExpendiureThisSeason = 0;
    int sponsorIncomeThisSeason = 0;
    int investmentIncomeThisSeason = 0;
    int stadiumIncomeThisSeason = 0;
    int prizeMoneyIncomeThisSeason = 0;
    int merchIncomeThisSeason = 0;
    int otherIncomeThisSeason = 0;
    int loanIncomeThisSeason = 0;
    // The balance pop-up counts from here.
    int previousBalance = 0;
    // Overwritten after each user match and not cleared at season's end.
    int loanRepaymentLastMatch = 0;

private:
    void earn(int& counter, int income);
    // The amount must not be negative.
    void charge(int& counter, int amount);
    // Runs exactly one of the two actions, after any change to the balance.
    void spend(int& counter, int cost, const Action& onSuccess, const Action& onFailure);

    // Apart from savedFields, it changes only through setBalance, which keeps previousBalance one
    // step behind.
    int m_balance = Money::GAME_START_MONEY;
};

} // namespace kivo
