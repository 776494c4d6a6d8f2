/*
 * Declares the screen that lists the club's sponsor slots as cards, beside the income per game and
 * per win, for QML to draw. A click comes back into C++ through onClickSignSponsor with an index.
 */
#pragma once

#include "club/sponsors/ui/sponsor_deal.h"
#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// A Q_GADGET, so that a card can travel inside a QVariantList and QML can still read its fields.
struct SponsorSlotCard {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, title);
    KIVO_FIELD(kivo::SponsorDeal, deal);
    KIVO_FIELD(bool, isOpen);
    // Empty unless the slot is locked.
    KIVO_FIELD(QString, lockedText);
};

class SponsorScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(SponsorSceneBase)
    KIVO_STATE(kivo::ClubLook, club);
    // Each a `SponsorSlotCard`.
    KIVO_STATE(QVariantList, slotCards);
    KIVO_STATE(int, incomePerGame);
    KIVO_STATE(int, incomePerWin);

    Q_INVOKABLE void onClickSignSponsor(int index);

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }
};

} // namespace kivo
