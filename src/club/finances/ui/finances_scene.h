#pragma once

#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// One kind of income or, with a negative amount, of expenditure.
struct AccountLine {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, label);
    KIVO_FIELD(QString, glyph);
    KIVO_FIELD(int, amount);
};

class FinancesScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(FinancesSceneBase)
    // Each an `AccountLine`.
    KIVO_STATE(QVariantList, incomeLines);
    KIVO_STATE(QVariantList, expenseLines);
    KIVO_STATE(bool, leadsToInvestments);

    void onClickNext() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
};

} // namespace kivo
