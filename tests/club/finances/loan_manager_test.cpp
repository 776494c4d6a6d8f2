/*
 * Follows bank loans from the payout to the last instalment, on a manager of its own for the plain
 * sums and on a career's for what touches reputation and the bank.
 */
#include "club/finances/loan_manager.h"

#include "core/money/bank.h"
#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

TEST(LoanManager, InstalmentsAddUpToExactlyWhatIsOwed) {
    LoanManager loans;
    loans.processLoanApplication(LoanType::SMALL);
    loans.processLoanApplication(LoanType::BIG);
    EXPECT_EQ(loans.getTotalLoanAmountLeft(), 730'000);
    for (int match = 1; match <= 50; ++match) {
        // The small loan runs for 20 matches at 10,500 and the big one for 50 at 10,400, so
        // 210,000 + 520,000 makes the 730,000 above.
        ASSERT_EQ(loans.getTotalLoanRepaymentForNextMatch(), match <= 20 ? 20'900 : 10'400) << match;
        loans.processBankLoansRepayment();
    }
    EXPECT_FALSE(loans.smallLoan || loans.largeLoan);
}

TEST(LoanManager, TheBigLoanOpensAtThirtyReputation) {
    const TestCareer career;
    career.game->setReputation(29);
    EXPECT_TRUE(LoanManager::isLoanLocked(LoanType::BIG));
    EXPECT_FALSE(LoanManager::isLoanLocked(LoanType::SMALL));
    career.game->setReputation(30);
    EXPECT_FALSE(LoanManager::isLoanLocked(LoanType::BIG));
}

TEST(LoanManager, ALoanPaysOutOnceAndCostsAllItsInterestToRepayEarly) {
    const TestCareer career;
    LoanManager& loans = *career.game->loanManager;
    for (const LoanType type : {LoanType::SMALL, LoanType::SMALL, LoanType::BIG}) {
        loans.takeLoan(type);
    }
    // Only the first small loan has added its 200,000 to the starting 500,000.
    EXPECT_EQ(career.game->bankBalance(), 700'000);

    // One short of the 200,000 lent with its 10,000 of interest, so the loan must stay.
    career.game->bank->setBalance(209'999);
    loans.repayLoan(LoanType::SMALL, {}, {});
    EXPECT_TRUE(loans.smallLoan);
    career.game->bank->setBalance(210'000);
    loans.repayLoan(LoanType::SMALL, {}, {});
    EXPECT_FALSE(loans.smallLoan);
    EXPECT_EQ(career.game->bankBalance(), 0);
}

} // namespace kivo
