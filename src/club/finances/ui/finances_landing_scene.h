#pragma once

#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// Leads to the finances, loans, merchandise and investments screens.
class FinancesLandingScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(FinancesLandingSceneBase)
    // Both are negative, or 0 without a loan.
    KIVO_STATE(int, loanAmount);
    KIVO_STATE(int, repaymentPerMatch);

protected:
    void onStart() override;
};

} // namespace kivo
