/*
 * Turns the bank's running counters for the season into two lists of lines for display. The lists
 * are a snapshot taken in onStart, and assigning them whole means that a repeated start replaces
 * the lines instead of doubling them. The next button leads on to the investments screen.
 */
#include "club/finances/ui/finances_scene.h"

#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "platform/engine/list_model.h"
#include "shell/navigation/navigation.h"

namespace kivo {

void FinancesScene::onStart() {
    const Bank& bank = GameManager::bank();
    incomeLines = toVariantList(std::vector<AccountLine>{
        {"Sponsors", "handshake", bank.sponsorIncomeThisSeason},
        {"Stadium", "stadium", bank.stadiumIncomeThisSeason},
        {"Merchandise", "storefront", bank.merchIncomeThisSeason},
        {"Prize Money", "emoji_events", bank.prizeMoneyIncomeThisSeason},
        {"Investments", "savings", bank.investmentIncomeThisSeason},
        {"Loans", "account_balance", bank.loanIncomeThisSeason},
        {"Other", "more_horiz", bank.otherIncomeThisSeason},
    });
    // The bank counts expenditure as positive amounts, so each is negated here to fit the sign
    // rule of AccountLine.
    expenseLines = toVariantList(std::vector<AccountLine>{
        {"Player Contracts", "history_edu", -bank.playerContractExpenditureThisSeason},
        {"Released Players", "person_remove", -bank.releasedPlayerExpenditureThisSeason},
        {"Training", "fitness_center", -bank.trainingPacksExpenditureThisSeason},
        {"Stadium Upgrades", "construction", -bank.stadiumUpgradeExpenditureThisSeason},
        {"Loan Repayments", "account_balance", -bank.loanPaymentsExpendiureThisSeason},
        {"Other", "more_horiz", -bank.otherExpenditureThisSeason},
    });
    // False when the investments screen is already in the stack, so that the two screens do not
    // keep opening each other.
    leadsToInvestments = !Scene::isSceneLoadedInStack(Scene::INVESTMENTS);
}

void FinancesScene::onClickNext() {
    Navigation::loadInvestmentsAdditive();
}

std::string FinancesScene::getAssistantOverlayText() const {
    return "This is the finances screen. It gives you an overview of your club's income and expenses.";
}

} // namespace kivo
