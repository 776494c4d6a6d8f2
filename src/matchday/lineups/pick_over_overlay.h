#pragma once

#include "shell/overlays/alert_overlay.h"

namespace kivo {

class Player;

// Asks which over a bowler should get. Its button cancels.
class PickOverOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(PickOverOverlayBase)
    // Who has each over now.
    KIVO_STATE(QStringList, plan);
    KIVO_STATE(int, firstOverAllowed);

    using OnPicked = std::function<void(int over)>;
    static void load(const Player& bowler, const QStringList& plan, int firstOverAllowed, OnPicked onPicked);

    Q_INVOKABLE void onSelectOver(int over);

private:
    OnPicked m_onPicked;
};

} // namespace kivo
