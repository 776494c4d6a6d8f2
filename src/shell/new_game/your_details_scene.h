#pragma once

#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// The manager's name and e-mail address, which both careers share. Next leads on to a new game.
class YourDetailsScene : public kivo::SceneWithoutManagerBaseBehavior,
                         public BackButtonInterface,
                         public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(YourDetailsSceneBase)
    Q_PROPERTY(bool areDetailsValid READ areDetailsValid NOTIFY changed)
    KIVO_STATE(QString, yourName);
    KIVO_STATE(QString, yourEmailAddress);

    Q_INVOKABLE void onNameEdited(const QString& name);
    Q_INVOKABLE void onEmailEdited(const QString& address);

    void onClickNext() override;

protected:
    void onStart() override;

private:
    bool areDetailsValid() const;
};

} // namespace kivo
