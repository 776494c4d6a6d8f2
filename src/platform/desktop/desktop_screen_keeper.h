#pragma once

#include "platform/device/services.h"

#include <QObject>

namespace kivo {

// Holds the desktop's screen saver off. The desktop lets go of it by itself when the game ends.
class DesktopScreenKeeper : public QObject, public ScreenKeeper {
public:
    void keepAwake() override;

private:
    void follow(bool isPaused);

    bool m_isPaused = false;
    bool m_isAsking = false;
    std::optional<uint> m_cookie;
};

} // namespace kivo
