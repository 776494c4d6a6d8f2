#pragma once

#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// A screen with one of each shared control, which records what they report.
class TestScene : public SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    KIVO_STATE(QStringList, reports);

    // Two records with this layout; Next pushes the second.
    static const Scene FIRST;
    static const Scene SECOND;

    // Leaves the splash for the first.
    static TestScene& open(class Playtest& game);

    Q_INVOKABLE void report(const QString& text) { reports.append(text); }
    Q_INVOKABLE void fail() { throw std::runtime_error("the handler failed"); }

    void onClickNext() override { Scene::loadAdditive(SECOND); }

protected:
    std::string getAssistantOverlayText() const override { return "Try <b>everything</b>."; }
    bool shouldShowAssistantOverlayOnStart() const override { return Scene::currentScene() == SECOND; }
};

} // namespace kivo
