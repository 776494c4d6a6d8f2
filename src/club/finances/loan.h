/*
 * Holds one loan's terms and running balance as plain values that the loan manager counts down.
 */
#pragma once

#include <string_view>

namespace kivo {

class Archive;

// The loans screen casts a row index to this type, so the order matters.
enum class LoanType { SMALL, BIG };

class Loan {
public:
    static constexpr std::string_view SAVED_NAME = "Loan";

    Loan() = default;
    Loan(int amount, int ratePercent, int matches);

    static Loan getSmallLoan();
    static Loan getLargeLoan();

    int initialLoanAmount = 0;
    // Still owed, interest included.
    int loanLeft = 0;
    int interestRate = 0;
    int repaymentMatches = 0;
    int repaymentAmountPerMatch = 0;

    void savedFields(Archive& archive);
};

} // namespace kivo
