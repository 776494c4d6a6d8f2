#pragma once

#include "shell/screen/button_interfaces.h"
#include "shell/screen/project_base_behavior.h"

namespace kivo {

// The root of every screen. Its layout puts a `SceneFrame` in it, which draws the header and the lower bar.
class SceneBaseBehavior : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen derives from it")
    Q_PROPERTY(QString backButtonText READ backButtonText NOTIFY changed)
    Q_PROPERTY(QString nextButtonTitle READ nextButtonTitle NOTIFY changed)
    Q_PROPERTY(bool hasNextButton READ hasNextButton CONSTANT)
    // The header's text; it begins as the registry's.
    KIVO_STATE(QString, title);

    // The screen on the stage, if there is one.
    static SceneBaseBehavior* current();

    // Makes the next screen show the bank-balance pop-up.
    static void markBankBalanceChangePending();

    // Fills the screen again from the career, after something outside it has made a change.
    virtual void refresh() { emit changed(); }

    Q_INVOKABLE void clickBack();
    Q_INVOKABLE void clickNext();
    // The assistant's help for this screen.
    Q_INVOKABLE void loadOverlay();

protected:
    virtual bool requireGameManager() const { return true; }
    virtual std::string getAssistantOverlayText() const { return {}; }
    virtual bool shouldShowAssistantOverlayOnStart() const { return false; }

    bool isSceneBeingShownForTheFirstTime() const;

private:
    void start() final;
    Task<> startNonBlockingWork();
    void showHelpOnFirstVisit();
    void onBackKey();

    // Empty when there is no way back.
    QString backButtonText() const;
    QString nextButtonTitle() const;
    bool hasNextButton() const;

    const Scene& m_record = Scene::currentScene();
    bool m_backClicked = false;
};

// The base of the screens that are shown before a career exists.
class SceneWithoutManagerBaseBehavior : public kivo::SceneBaseBehavior {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    bool requireGameManager() const override { return false; }
};

} // namespace kivo
