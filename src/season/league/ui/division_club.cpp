/*
 * Copies what a club's entry shows out of the team, and looks up the flag only when it is wanted.
 */
#include "season/league/ui/division_club.h"

#include "core/team/team.h"
#include "platform/text.h"

namespace kivo {

DivisionClub DivisionClub::of(const Team& team, bool showsFlag) {
    return {.name = qs(team.name),
            .logo = qs(team.spriteName),
            .flag = showsFlag ? qs(team.country().getFlagSprite()) : QString(),
            .isUserTeam = team.isUserTeam()};
}

} // namespace kivo
