/*
 * Fills the club screen: the scene sets the club's look and starting year at once, while the panel
 * goes through the whole career after a frame has passed.
 */
#include "season/statistics/ui/club_stats_scene.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "match/sides/batter.h"
#include "match/sides/bowler.h"
#include "season/statistics/club_history.h"

#include <fmt/format.h>

namespace kivo {

Task<> ClubBaseStatsLoadablePanel::onLoadAsync() {
    co_await nextFrame();
    const ClubHistory history = ClubHistory::of(*playerTeam(), GameManager::seasons());
    matchesWon = history.won;
    matchesLost = history.lost;
    matchesTied = history.tied;
    // Matches played are the sum of the three results, so the four numbers always agree.
    matchesPlayed = matchesWon + matchesLost + matchesTied;
    // Set first, so that a club without a match shows this text in place of a record.
    highScoreText = bestFiguresText = "N/A";
    if (const Batter* best = history.highestScore) {
        highScoreText = qs(fmt::format("{} - {}", best->batsman->name(), best->runsScored));
        bestBatter = AvatarLook::of(*best->batsman);
    }
    if (const Bowler* best = history.bestFigures) {
        bestFiguresText = qs(fmt::format("{} - {}", best->player->name(), best->getPrintableFigures()));
        bestBowler = AvatarLook::of(*best->player);
    }
    // Sent once, after all fields are set, so that no half-filled panel is announced.
    emit changed();
}

void ClubStatsScene::onStart() {
    club = ClubLook::of(*playerTeam());
    startingYear = game().startingYear;
}

} // namespace kivo
