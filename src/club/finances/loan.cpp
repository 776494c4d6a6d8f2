/*
 * Works out a loan's total debt and its instalment once, when the loan is built, and offers the
 * two fixed sets of terms.
 */
#include "club/finances/loan.h"

#include "core/money/money.h"
#include "foundation/archive/archive.h"

namespace kivo {

Loan::Loan(int amount, int ratePercent, int matches)
    : initialLoanAmount(amount), interestRate(ratePercent), repaymentMatches(matches) {
    const float rate = static_cast<float>(ratePercent) / 100;
    // Integer division drops any remainder of the share. For 200,000 at 5 percent over 20 matches,
    // the share is 10,000, the debt 210,000 and the instalment 10,500, so 20 instalments clear it
    // exactly.
    const int share = amount / matches;
    loanLeft = amount + static_cast<int>(rate * static_cast<float>(amount));
    repaymentAmountPerMatch = static_cast<int>(rate * static_cast<float>(share) + static_cast<float>(share));
}

Loan Loan::getSmallLoan() {
    return {Money::TWO_HUNDRED_THOUSAND, 5, 20};
}

Loan Loan::getLargeLoan() {
    return {Money::HALF_MILLION, 4, 50};
}

void Loan::savedFields(Archive& archive) {
    archive.field("initialLoanAmount", initialLoanAmount);
    archive.field("loanLeft", loanLeft);
    archive.field("interestRate", interestRate);
    archive.field("repaymentMatches", repaymentMatches);
    archive.field("repaymentAmountPerMatch", repaymentAmountPerMatch);
}

} // namespace kivo
