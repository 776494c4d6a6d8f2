#pragma once

#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// Shows the offers for one slot, and signs one of them.
class SponsorSelectScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(SponsorSelectSceneBase)
    KIVO_STATE(kivo::ClubLook, club);
    // Each a `SponsorDeal`.
    KIVO_STATE(QVariantList, sponsors);
    KIVO_STATE(int, selectedIndex);

    void onClickNext() override;
    QString getNextButtonTitle() const override { return "Sign Sponsor"; }

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;

private:
    void signSponsor();
};

} // namespace kivo
