/*
 * Keeps one player per clip for the speaker's whole life and remembers which of them is looping.
 */
#pragma once

#include "platform/device/services.h"

#include <map>

class QSoundEffect;

namespace kivo {

// Without a sound device it stays silent.
class DesktopSpeaker : public Speaker {
public:
    DesktopSpeaker();
    ~DesktopSpeaker() override;

    void play(const QString& clip) override;
    void loop(const QString& clip) override;

private:
    QSoundEffect& playerOf(const QString& clip);

    std::map<QString, std::unique_ptr<QSoundEffect>> m_players;
    // Points into m_players and owns nothing, so entries must not be erased while it is set.
    QSoundEffect* m_looping = nullptr;
};

} // namespace kivo
