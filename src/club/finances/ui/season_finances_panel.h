#pragma once

#include "shell/screen/project_base_behavior.h"

namespace kivo {

// The season's accounts in total. Expenditure is negative, so the three add up to the balance.
class SeasonFinancesPanel : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(SeasonFinancesPanelBase)
    KIVO_STATE(int, seasonStartBalance);
    KIVO_STATE(int, incomeThisSeason);
    KIVO_STATE(int, expenditureThisSeason);
    KIVO_STATE(int, totalMoney);

protected:
    void onStart() override;
};

} // namespace kivo
