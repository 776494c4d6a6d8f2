#pragma once

#include "shell/overlays/alert_overlay.h"
#include "shell/player_card/player_card.h"

namespace kivo {

class Inning;

struct OneClickBowler {
    Q_GADGET
    KIVO_FIELD(kivo::PlayerCard, card);
    KIVO_FIELD(QString, oversLeftFigures);
};

// The best of those who may bowl the next over. Its button leads to the whole plan.
class OneClickBowlingSelectionOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(OneClickBowlingSelectionOverlayBase)
    // Each a `OneClickBowler`.
    KIVO_STATE(QVariantList, bowlers);

    static void load(Inning& inning, Action onSelected);

    Q_INVOKABLE void onClickSelectBowler(int index);

private:
    Inning* m_inning = nullptr;
    Action m_onSelected;
};

} // namespace kivo
