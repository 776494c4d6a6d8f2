/*
 * Collects the skin tones as swatches once at the start, then shows a newly generated avatar at
 * each click on Next. The first avatar comes from the same handler, whose signal also announces
 * the swatches.
 */
#include "club/avatar_editor/ui/avatar_sandbox_scene.h"

#include "generation/avatars/custom_avatar_generator.h"
#include "shell/theme/theme.h"

namespace kivo {

void AvatarSandboxScene::onClickNext() {
    avatar = AvatarLook::of(CustomAvatarGenerator::generateNewAvatar(), KivoColor::WHITE);
    emit changed();
}

void AvatarSandboxScene::onStart() {
    for (const KivoColor& tone : KivoColor::getAllSkinTones()) {
        skinTones.append(toQColor(tone));
    }
    onClickNext();
}

} // namespace kivo
