#pragma once

#include "shell/overlays/alert_overlay.h"

namespace kivo {

class TrainingItem;

class WheelOfFortuneOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(WheelOfFortuneOverlayBase)
    KIVO_STATE(int, spinsLeft);
    // Degrees clockwise, at which the wheel comes to rest.
    KIVO_STATE(int, wheelRotation);
    KIVO_STATE(bool, isSpinning);
    KIVO_STATE(bool, isWin);
    // False from the start of a spin until its prize is in the club's hands.
    KIVO_STATE(bool, rewardClaimed, true);
    KIVO_STATE(QString, resultTitle, "Spin for big rewards!");
    KIVO_STATE(QString, resultDetail);
    // The `BannerConfig` of a pack that has been won, or nothing.
    KIVO_STATE(QVariantList, packChips);

    static void load();

    Q_INVOKABLE void onClickSpin();
    Q_INVOKABLE void onClickApplyPack();

protected:
    void onStart() override { drawSpins(); }
    bool blocksBackKey() const override { return !rewardClaimed; }

private:
    void awardPrize();
    void offerPack();
    void drawSpins();

    int m_currentPrizeIndex = 0;
    std::shared_ptr<TrainingItem> m_trainingItemToAward;
};

// The wheel's tile on the investments screen.
class WheelOfFortuneInvestmentPrefab : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(WheelOfFortuneInvestmentPrefabBase)
    KIVO_STATE(int, spinsLeft);

    Q_INVOKABLE static void onClick() { WheelOfFortuneOverlay::load(); }

protected:
    void onStart() override;

private:
    void countSpins();
};

} // namespace kivo
