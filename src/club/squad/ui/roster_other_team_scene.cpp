/*
 * Fills the list with the starting eleven of the team in sceneInputs(), which must be set before
 * the scene starts, and opens a player's view on a click.
 */
#include "club/squad/ui/roster_other_team_scene.h"

#include "core/team/team.h"
#include "shell/navigation/navigation.h"

namespace kivo {

void RosterOtherTeamScene::onClickPlayer(int place) {
    // The place is a row number, and the row holds the player himself.
    Navigation::loadPlayerView(m_rows.at(place).player);
}

void RosterOtherTeamScene::onStart() {
    const Team& team = *sceneInputs().rosterOtherTeam.teamToLoad;
    club = ClubLook::of(team);
    home = qs(team.location.getTownAndCountryString());
    std::vector<RosterItemOtherTeam> items;
    for (const auto& player : team.getStartingEleven()) {
        items.push_back({.card = PlayerCard::of(player), .isCaptain = team.teamCaptain == player, .player = player});
    }
    m_rows.setRows(std::move(items));
}

} // namespace kivo
