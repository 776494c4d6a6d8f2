/*
 * Fetches both loan totals when the screen starts and negates them so that they read as costs.
 */
#include "club/finances/ui/finances_landing_scene.h"

#include "club/finances/loan_manager.h"
#include "core/career/game.h"

namespace kivo {

void FinancesLandingScene::onStart() {
    loanAmount = -game().loanManager->getTotalLoanAmountLeft();
    repaymentPerMatch = -game().loanManager->getTotalLoanRepaymentForNextMatch();
}

} // namespace kivo
