#pragma once

#include "shell/screen/project_base_behavior.h"
#include "shell/ticker/kivo_timer.h"

namespace kivo {

// The legends tile of the match centre. It keeps their schedule going, by the trusted clock.
class MatchCenterLegendsPrefab : public kivo::ProjectBaseBehavior, public IKivoTimer {
    Q_OBJECT
    QML_NAMED_ELEMENT(MatchCenterLegendsPrefabBase)
    KIVO_STATE(bool, isLoading, true);
    KIVO_STATE(bool, hasFailed);
    KIVO_STATE(QString, flag);
    KIVO_STATE(QString, matchDescriptionBlurb);
    KIVO_STATE(int, rewardCoins);
    KIVO_STATE(QString, timer);
    KIVO_STATE(QString, buttonText);
    KIVO_STATE(bool, isButtonEnabled);

    void onTimerTick(DateTime now) override;
    void onTimerError() override;

    Q_INVOKABLE void onClickButton();

protected:
    void onStart() override;
};

} // namespace kivo
