/*
 * Keeps up to one small and one large loan and sends their money through the bank. A loan is
 * stored by takeLoan, shrinks with each call of processBankLoansRepayment, and goes when its
 * balance runs out or repayLoan succeeds. The two totals count a missing loan as zero.
 */
#include "club/finances/loan_manager.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"

namespace kivo {

bool LoanManager::isLoanLocked(LoanType type) {
    return type == LoanType::BIG && GameManager::game().reputation() < REPUTATION_FOR_BIG_LOAN;
}

Loan LoanManager::getNewLoanForType(LoanType type) {
    return type == LoanType::SMALL ? Loan::getSmallLoan() : Loan::getLargeLoan();
}

const std::optional<Loan>& LoanManager::getLoanForType(LoanType type) const {
    return type == LoanType::SMALL ? smallLoan : largeLoan;
}

const Loan& LoanManager::processLoanApplication(LoanType type) {
    SaveGameCheckpoint::yesPleaseSave = true;
    return held(type).emplace(getNewLoanForType(type));
}

void LoanManager::clearLoanForType(LoanType type) {
    held(type).reset();
    SaveGameCheckpoint::yesPleaseSave = true;
}

void LoanManager::takeLoan(LoanType type) {
    if (!held(type) && !isLoanLocked(type)) {
        GameManager::bank().processLoanIncome(processLoanApplication(type).initialLoanAmount);
    }
}

void LoanManager::repayLoan(LoanType type, const Action& onSuccess, const Action& onFailure) {
    // Captures the parameters by reference, so it must run before this method returns. The loan is
    // cleared ahead of onSuccess, which can then read the new state.
    const auto onPaid = [&] {
        clearLoanForType(type);
        perform(onSuccess);
    };
    // value() throws if no loan of this kind is held, so callers must check first.
    GameManager::bank().processLoanPaymentExpenditure(held(type).value().loanLeft, onPaid, onFailure);
}

int LoanManager::getTotalLoanRepaymentForNextMatch() const {
    return sumOverLoans(&Loan::repaymentAmountPerMatch);
}

int LoanManager::getTotalLoanAmountLeft() const {
    return sumOverLoans(&Loan::loanLeft);
}

int LoanManager::sumOverLoans(int Loan::*amount) const {
    return saturatingAdd(smallLoan ? *smallLoan.*amount : 0, largeLoan ? *largeLoan.*amount : 0);
}

// Just the records change here, and no money moves. Read getTotalLoanRepaymentForNextMatch
// beforehand, since a loan cleared here drops out of that total.
void LoanManager::processBankLoansRepayment() {
    for (const LoanType type : {LoanType::SMALL, LoanType::BIG}) {
        if (std::optional<Loan>& loan = held(type)) {
            loan->repaymentMatches = saturatingSubtract(loan->repaymentMatches, 1);
            loan->loanLeft = saturatingSubtract(loan->loanLeft, loan->repaymentAmountPerMatch);
            // With 10,500 left and an instalment of 10,500, the balance reaches 0 and the loan
            // goes.
            if (loan->loanLeft <= 0) {
                loan.reset();
            }
        }
    }
}

void LoanManager::savedFields(Archive& archive) {
    archive.field("smallLoan", smallLoan);
    archive.field("largeLoan", largeLoan);
}

} // namespace kivo
