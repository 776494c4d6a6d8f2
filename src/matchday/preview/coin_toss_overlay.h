#pragma once

#include "shell/overlays/overlay.h"

namespace kivo {

// The user calls, the coin flies, and the winner chooses. Once the coin is in the air there is no way back.
class CoinTossOverlay : public kivo::Overlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(CoinTossOverlayBase)
    KIVO_FIELD(int, flightMilliseconds, 1600);
    KIVO_STATE(bool, isTossed);
    KIVO_STATE(bool, isHeads);
    KIVO_STATE(QString, textResult);
    KIVO_STATE(bool, isChoosing);
    KIVO_STATE(QString, otherTeamWinsTossText);

    using OnChosen = std::function<void(bool userBatsFirst)>;
    static void load(OnChosen onChosen);

    Q_INVOKABLE void onClickCall(bool calledHeads);
    Q_INVOKABLE void onClickCancel();
    Q_INVOKABLE void choose(bool userBatsFirst);

protected:
    bool blocksBackKey() const override { return true; }

private:
    Task<> toss(bool calledHeads);

    OnChosen m_onChosen;
};

} // namespace kivo
