/*
 * Copies the bank's season totals when the panel starts, with expenditure negated, and then
 * signals one change for all four values.
 */
#include "club/finances/ui/season_finances_panel.h"

#include "core/career/game_manager.h"
#include "core/money/bank.h"

namespace kivo {

void SeasonFinancesPanel::onStart() {
    const Bank& bank = GameManager::bank();
    seasonStartBalance = bank.seasonStartingBalance;
    incomeThisSeason = bank.getNetIncomeThisSeason();
    expenditureThisSeason = -bank.getNetExpenditureThisSeason();
    totalMoney = bank.balance();
    emit changed();
}

} // namespace kivo
