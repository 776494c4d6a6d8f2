#pragma once

#include "engagement/adverts/advert_rewards.h"
#include "shell/screen/project_base_behavior.h"

namespace kivo {

// The main menu's offer of a coin for an advert, three times after each match.
class RewardedVideoPopup : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(RewardedVideoPopupBase)
    KIVO_FIELD(int, coinsToAward, COINS_PER_ADVERT);
    KIVO_STATE(bool, isOffered);
    KIVO_STATE(bool, isReady);
    KIVO_STATE(bool, hasFailed);

    Q_INVOKABLE void onClickWatch();
    Q_INVOKABLE void onClickClose();

protected:
    void onStart() override { offer(); }

private:
    void offer();
    Task<> awaitAdvert();

    int m_loadCount = 0;
};

} // namespace kivo
