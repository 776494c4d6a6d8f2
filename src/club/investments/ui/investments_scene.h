/*
 * Declares the investments screen, which presents the coin bundles as cards and takes a card's
 * index back when one is bought.
 */
#pragma once

#include "shell/screen/scene_base_behavior.h"

namespace kivo {

struct CashBundleCard {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(int, coins);
    KIVO_FIELD(int, moneyReceived);
};

class InvestmentsScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(InvestmentsSceneBase)
    KIVO_STATE(bool, opensOnCoinsTab);
    // Each a `CashBundleCard`.
    KIVO_STATE(QVariantList, cashBundles);

    // The index counts from 0 into cashBundles.
    Q_INVOKABLE void onClickBuyCash(int index);

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
};

} // namespace kivo
