#pragma once

#include "shell/overlays/yes_no_overlay.h"
#include "shell/player_card/player_card.h"

namespace kivo {

struct RandomEvent;

// What one answer would bring. A part that does not apply is 0 or empty.
struct EventEffectPreview {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, caption);
    KIVO_FIELD(int, cost);
    KIVO_FIELD(int, reputation);
    // Each a `BannerConfig`.
    KIVO_FIELD(QVariantList, chips);

    bool operator==(const EventEffectPreview&) const = default;
};

// A dilemma, with the price of each answer above its button.
class RandomEventOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The coach's and the player's overlays derive from it")
    KIVO_FIELD(kivo::EventEffectPreview, yesEffect);
    KIVO_FIELD(kivo::EventEffectPreview, noEffect);

    static void load(const RandomEvent& event);

protected:
    void present(const RandomEvent& event);
};

class CoachEventOverlay : public kivo::RandomEventOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(CoachEventOverlayBase)
};

class PlayerEventOverlay : public kivo::RandomEventOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerEventOverlayBase)
    KIVO_STATE(kivo::PlayerCard, card);
};

} // namespace kivo
