#pragma once

#include "shell/navigation/scene.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kivo {

// Where the current screen's list was last scrolled to.
class TRetainScrollState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    static void clearAllStates();

    Q_INVOKABLE qreal position() const;
    Q_INVOKABLE void remember(qreal position) const;

private:
    const Scene& m_scene = Scene::currentScene();
};

} // namespace kivo
