#include "club/finances/loan_manager.h"

#include "support/test_career.h"

#include <gtest/gtest.h>

namespace kivo {

TEST(LoanManager, InstalmentsAddUpToExactlyWhatIsOwed) {
    LoanManager loans;
    loans.processLoanApplication(LoanType::SMALL);
    loans.processLoanApplication(LoanType::BIG);
    EXPECT_EQ(loans.getTotalLoanAmountLeft(), 730'000);
    for (int match = 1; match <= 50; ++match) {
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

} // namespace kivo
