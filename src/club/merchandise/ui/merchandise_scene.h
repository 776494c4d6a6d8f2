/*
 * Declares the state of the merchandise screen, plain copies of game values that `onStart` takes
 * and that then stay as they are.
 */
#pragma once

#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

class MerchandiseScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(MerchandiseSceneBase)
    KIVO_STATE(kivo::ClubLook, club);
    KIVO_STATE(int, incomePerMatch);
    KIVO_STATE(int, incomeThisSeason);
    KIVO_STATE(int, reputation);

protected:
    void onStart() override;
};

} // namespace kivo
