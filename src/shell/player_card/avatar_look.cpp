/*
 * Turns an avatar's parts and colours into the layers that get drawn. The neck stays apart from
 * the head because the jersey goes between them.
 */
#include "shell/player_card/avatar_look.h"

#include "core/player/player.h"
#include "core/team/team.h"
#include "platform/pictures/picture_loader.h"
#include "platform/text.h"
#include "shell/theme/theme.h"

namespace kivo {

AvatarLook AvatarLook::of(const CustomAvatar& avatar, const KivoColor& jerseyColor) {
    const QColor skin = toQColor(avatar.skinColor);
    const QColor hair = toQColor(avatar.hairColor);
    // The order is the drawing order, so moving an entry changes what covers what: glasses and
    // headgear come last, over the hair.
    const std::initializer_list<std::pair<std::string_view, QColor>> fromTheBack{
        {"avatar/face", skin},       {"avatar/eyes", Qt::white},  {avatar.lashes, hair}, {avatar.beard, hair},
        {avatar.mouth, Qt::white},   {avatar.nose, Qt::white},    {avatar.stash, hair},  {avatar.hair, hair},
        {avatar.glasses, Qt::white}, {avatar.headgear, Qt::white}};
    QStringList head;
    for (const auto& [path, tint] : fromTheBack) {
        // An empty path is a part this avatar lacks.
        if (!path.empty()) {
            head.append(tintedLayer(qs(path), tint));
        }
    }
    // Three layers, say, become one string with two '+' signs.
    return {.neck = tintedLayer("avatar/neck", skin), .jerseyColor = toQColor(jerseyColor), .head = head.join('+')};
}

AvatarLook AvatarLook::of(Player& player) {
    const auto team = player.team();
    return of(player.profile.getCustomAvatar(), team ? team->color : KivoColor::JERSEY_UNASSIGNED);
}

} // namespace kivo
