#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kivo {

// The sound effects. All are silent while the sound is switched off.
class Sounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Each is named after its clip.
    enum Effect {
        BUTTON_CLICK,
        ROSTER_DRAG,
        APPLAUSE,
        APPLAUSE_SHORT,
        SPIN,
        CONSTRUCT,
        SWOOSH,
        TYPE,
        MONEY_FLICK,
        BUBBLE,
        CROWD_CHEER_ONCE,
    };
    Q_ENUM(Effect)

    Q_INVOKABLE static void play(kivo::Sounds::Effect effect);
};

class BackgroundMusic {
public:
    // Follows the current screen's music setting and the sound switch; call it when either has changed.
    static void update();
};

} // namespace kivo
