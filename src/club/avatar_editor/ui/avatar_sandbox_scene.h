/*
 * Declares a screen that keeps one generated look and the list of skin tones as state for QML. Its
 * Next button, titled "Randomise", replaces the look and leaves the tones as they are.
 */
#pragma once

#include "shell/player_card/avatar_look.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// Shows a developer the faces that the generator draws.
class AvatarSandboxScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(AvatarSandboxSceneBase)
    KIVO_STATE(kivo::AvatarLook, avatar);
    // Holds QColor values, appended in onStart.
    KIVO_STATE(QVariantList, skinTones);

    void onClickNext() override;
    QString getNextButtonTitle() const override { return "Randomise"; }

protected:
    void onStart() override;
};

} // namespace kivo
