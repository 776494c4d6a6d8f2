/*
 * Shows the splash for 1.2 seconds and then loads the start menu, as a job of the screen itself.
 */
#pragma once

#include "shell/navigation/navigation.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// The first screen.
class Splash : public kivo::SceneWithoutManagerBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(SplashBase)

protected:
    void onStart() override { jobs.after(1.2, Navigation::loadStartMenu); }
};

} // namespace kivo
