#pragma once

#include "club/finances/loan.h"
#include "foundation/action.h"

#include <optional>

namespace kivo {

// The club's bank loans, at most one of each kind. The money itself moves through the bank.
class LoanManager {
public:
    static constexpr std::string_view SAVED_NAME = "LoanManager";
    static constexpr int REPUTATION_FOR_BIG_LOAN = 30;

    std::optional<Loan> smallLoan;
    std::optional<Loan> largeLoan;

    static bool isLoanLocked(LoanType type);
    static Loan getNewLoanForType(LoanType type);

    const std::optional<Loan>& getLoanForType(LoanType type) const;
    const Loan& processLoanApplication(LoanType type);
    void clearLoanForType(LoanType type);

    // Pays the loan out, unless its kind is locked or already held.
    void takeLoan(LoanType type);
    // Pays all that is still owed on a held loan, interest included.
    void repayLoan(LoanType type, const Action& onSuccess, const Action& onFailure);

    int getTotalLoanRepaymentForNextMatch() const;
    int getTotalLoanAmountLeft() const;
    // Advances each loan by one instalment; the last one clears it.
    void processBankLoansRepayment();

    void savedFields(Archive& archive);

private:
    std::optional<Loan>& held(LoanType type) { return type == LoanType::SMALL ? smallLoan : largeLoan; }
    int sumOverLoans(int Loan::*amount) const;
};

} // namespace kivo
