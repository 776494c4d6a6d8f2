/*
 * Turns effects and the current scene's music setting into clip names for the device's speaker,
 * both subject to the sound switch in `GameManager`. The name of the looping clip is kept per run,
 * so it outlasts the screens.
 */
#include "shell/sound/sounds.h"

#include "core/career/game_manager.h"
#include "platform/device/device.h"
#include "platform/engine/per_run.h"
#include "shell/navigation/scene.h"

#include <QMetaEnum>

namespace kivo {
namespace {

struct Music {
    QString playing;
};

QString musicFor(SceneMusicConfigEnum config, const QString& playing) {
    switch (config) {
    case SceneMusicConfigEnum::INTRO_MUSIC:
    case SceneMusicConfigEnum::MATCH_PREVIEW_MUSIC:
        return "music/menu";
    case SceneMusicConfigEnum::IN_MATCH_MUSIC:
        return "music/crowd";
    case SceneMusicConfigEnum::CONTINUE_WHATEVER_IS_PLAYING:
        return playing;
    case SceneMusicConfigEnum::NO_MUSIC:
        break;
    }
    return {};
}

} // namespace

void Sounds::play(Effect effect) {
    if (GameManager::soundEnabled()) {
        // The clip's name is the enum key in lower case, so `BUTTON_CLICK` plays
        // `effects/button_click`, and renaming a key means renaming its clip.
        Device::get().speaker->play("effects/" + QString(QMetaEnum::fromType<Effect>().valueToKey(effect)).toLower());
    }
}

void BackgroundMusic::update() {
    QString& playing = perRun<Music>().playing;
    const QString wanted =
        GameManager::soundEnabled() ? musicFor(Scene::currentScene().musicConfig, playing) : QString();
    // Going from an intro screen to a match preview wants `music/menu` both times, so the speaker
    // is not called and the track runs on.
    if (wanted != playing) {
        playing = wanted;
        Device::get().speaker->loop(wanted);
    }
}

} // namespace kivo
