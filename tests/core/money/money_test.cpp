/*
 * Checks the arithmetic of the two balances, money and coins: what is accepted or refused, which
 * counter an amount is booked under, and what happens at the limits of an int. Both classes report
 * a payment's outcome through a pair of callbacks, one for paid and one for refused. Several
 * amounts are negative on purpose, since the bank works with their magnitude.
 */
#include "club/finances/loan_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "match/scorecard/scorecard.h"
#include "season/seasons/season_manager.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

#include <climits>

namespace kivo {
namespace {

TEST(Bank, SpendsUpToTheBalanceAndNoFurther) {
    Bank bank;
    std::string outcomes;
    const auto spend = [&](int cost) {
        bank.processOtherExpenditure(
            cost, [&] { outcomes += "paid "; }, [&] { outcomes += "refused "; });
    };
    // A cost of -5'000 is charged as 5'000, leaving 495'000. The next cost exceeds that by one and
    // is refused.
    spend(-5'000);
    spend(495'001);
    // The magnitude of INT_MIN does not fit in an int; it must come out as a cost too high to pay,
    // not as a negative one.
    spend(INT_MIN);
    EXPECT_EQ(bank.balance(), 495'000);
    EXPECT_EQ(bank.previousBalance, 500'000);
    // Spending the exact balance is allowed and leaves zero.
    spend(495'000);
    EXPECT_EQ(bank.balance(), 0);
    EXPECT_EQ(outcomes, "paid refused refused paid ");
}

TEST(Bank, BooksEachKindUnderItsOwnCounterUntilTheSeasonEnds) {
    TestCareer career;
    Bank bank;
    // Pairs of member pointers tie each booking method to the counter it must raise, so a new kind
    // of income needs just one more row.
    const std::pair<void (Bank::*)(int), int Bank::*> incomes[] = {
        {&Bank::processLoanIncome, &Bank::loanIncomeThisSeason},
        {&Bank::processSponsorIncome, &Bank::sponsorIncomeThisSeason},
        {&Bank::processInvestmentIncome, &Bank::investmentIncomeThisSeason},
        {&Bank::processStadiumIncome, &Bank::stadiumIncomeThisSeason},
        {&Bank::processPrizeMoneyIncome, &Bank::prizeMoneyIncomeThisSeason},
        {&Bank::processMerchIncome, &Bank::merchIncomeThisSeason},
        {&Bank::processOtherIncome, &Bank::otherIncomeThisSeason},
    };
    const std::pair<void (Bank::*)(int, const Action&, const Action&), int Bank::*> expenditures[] = {
        {&Bank::processTransferExpenditure, &Bank::playerContractExpenditureThisSeason},
        {&Bank::processReleasedPlayerExpenditure, &Bank::releasedPlayerExpenditureThisSeason},
        {&Bank::processOtherExpenditure, &Bank::otherExpenditureThisSeason},
        {&Bank::processTrainingUpgradedExpenditure, &Bank::trainingPacksExpenditureThisSeason},
        {&Bank::processStadiumUpgradeExpenditure, &Bank::stadiumUpgradeExpenditureThisSeason},
        {&Bank::processLoanPaymentExpenditure, &Bank::loanPaymentsExpendiureThisSeason},
    };
    for (const auto& [earn, counter] : incomes) {
        (bank.*earn)(-100);
        EXPECT_EQ(bank.*counter, 100);
    }
    // Empty callbacks are passed, so a caller need not supply either of them.
    for (const auto& [spend, counter] : expenditures) {
        (bank.*spend)(10, {}, {});
        EXPECT_EQ(bank.*counter, 10);
    }
    // Seven incomes of 100 and six expenditures of 10. An amount booked under two counters would
    // show up in these sums.
    EXPECT_EQ(bank.getNetIncomeThisSeason(), 700);
    EXPECT_EQ(bank.getNetExpenditureThisSeason(), 60);
    // Thirteen changes of the balance lead to a single request to the host.
    EXPECT_THAT(career.host.requests, testing::ElementsAre("markBankBalanceChangePending"));

    bank.onEndSeason(GameManager::currentSeason());
    EXPECT_EQ(bank.getNetIncomeThisSeason() + bank.getNetExpenditureThisSeason(), 0);
    // The new season starts from 500'000 + 700 - 60, while the counters return to zero.
    EXPECT_EQ(bank.seasonStartingBalance, 500'640);
}

TEST(Bank, StopsAtTheLimitInsteadOfOverflowing) {
    Bank bank;
    bank.processOtherIncome(INT_MAX);
    bank.processOtherIncome(INT_MIN);
    // The counter for other income is already full, so this one extra unit would overflow the net
    // sum if it were added plainly.
    bank.processLoanIncome(1);
    EXPECT_EQ(bank.balance(), INT_MAX);
    EXPECT_EQ(bank.otherIncomeThisSeason, INT_MAX);
    EXPECT_EQ(bank.getNetIncomeThisSeason(), INT_MAX);
}

TEST(Bank, ChargesLoanInstalmentsEvenIntoDebt) {
    TestCareer career;
    Bank& bank = *career.game->bank;
    LoanManager& loans = *career.game->loanManager;
    loans.processLoanApplication(LoanType::SMALL);
    const int instalment = loans.getTotalLoanRepaymentForNextMatch();
    const int owed = loans.getTotalLoanAmountLeft();
    // A balance of 1 cannot cover the instalment. It is still charged in full, unlike ordinary
    // spending, which would be refused.
    bank.setBalance(1);

    Scorecard scorecard;
    bank.onUserMatchEnd(scorecard);
    EXPECT_LT(bank.balance(), 0);
    EXPECT_EQ(bank.balance(), 1 - instalment);
    EXPECT_EQ(bank.loanRepaymentLastMatch, instalment);
    EXPECT_EQ(bank.loanPaymentsExpendiureThisSeason, instalment);
    EXPECT_EQ(loans.getTotalLoanAmountLeft(), owed - instalment);
}

TEST(Bank, PaysTheManOfTheMatchPrizeOnlyForTheUsersPlayer) {
    TestCareer career;
    Bank& bank = *career.game->bank;
    Scorecard scorecard;
    // The stranger's match is booked first, then the one of the user's own player; the total must
    // equal one prize, not two.
    for (const auto& player : {makePlayer(1, 1, 1, 1), career.club().players.front()}) {
        scorecard.MOTM = player;
        bank.onUserMatchEnd(scorecard);
    }
    EXPECT_EQ(bank.prizeMoneyIncomeThisSeason, career.game->seasonManager->getMOTMPrizeMoney());
}

TEST(CoinManager, ShowsThePopUpForEveryChangeButNotForARefusal) {
    RecordingHost host;
    CoinManager coins;
    std::string outcomes;
    // Of the opening 15 coins 13 are spent; the 2 left do not cover the cost of 3. The refusal
    // leaves previousBalance at 15.
    for (const int cost : {13, 3}) {
        coins.processExpenditure(
            cost, [&] { outcomes += "paid "; }, [&] { outcomes += "refused "; });
    }
    EXPECT_EQ(outcomes, "paid refused ");
    EXPECT_EQ(coins.previousBalance, 15);

    // Adding to the remaining 2 coins stops at INT_MAX. This change and the payment account for
    // the two pop-ups.
    coins.addCoins(INT_MAX);
    EXPECT_EQ(coins.coins(), INT_MAX);
    EXPECT_EQ(coins.previousBalance, 2);
    EXPECT_THAT(host.requests, testing::ElementsAre("showCoinChange", "showCoinChange"));
}

} // namespace
} // namespace kivo
