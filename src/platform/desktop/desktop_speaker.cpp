/*
 * Plays clips by name, each through its own QSoundEffect, made at first use and kept for the next.
 * At most one clip loops at a time.
 */
#include "platform/desktop/desktop_speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace kivo {
namespace {

bool hasSoundDevice() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

// Defined here because unique_ptr needs the full QSoundEffect type, which the header only
// declares.
DesktopSpeaker::DesktopSpeaker() = default;

DesktopSpeaker::~DesktopSpeaker() = default;

void DesktopSpeaker::play(const QString& clip) {
    if (hasSoundDevice()) {
        playerOf(clip).play();
    }
}

void DesktopSpeaker::loop(const QString& clip) {
    // Stops the old loop before looking at the clip, so an empty name simply brings silence.
    if (m_looping != nullptr) {
        std::exchange(m_looping, nullptr)->stop();
    }
    if (!clip.isEmpty() && hasSoundDevice()) {
        m_looping = &playerOf(clip);
        m_looping->setLoopCount(QSoundEffect::Infinite);
        m_looping->play();
    }
}

QSoundEffect& DesktopSpeaker::playerOf(const QString& clip) {
    auto& player = m_players[clip];
    if (!player) {
        player = std::make_unique<QSoundEffect>();
        player->setSource("qrc:/assets/sound/" + clip + ".wav");
    }
    return *player;
}

} // namespace kivo
