/*
 * Copies a club's name, sprite name and colour into the Qt types that layouts read.
 */
#include "shell/displays/club_look.h"

#include "core/team/team.h"
#include "platform/text.h"
#include "shell/theme/theme.h"

namespace kivo {

ClubLook ClubLook::of(const Team& club) {
    return {.name = qs(club.name), .logo = qs(club.spriteName), .color = toQColor(club.color)};
}

} // namespace kivo
