/*
 * Fills the league table screen for one season. On start it picks the season, turns each line of
 * the freshly computed standings into a display row and hands the rows to the list model. The rows
 * keep the order of the standings, so the top three clubs and the two end markers are found by
 * position alone.
 */
#include "season/league/ui/standings_scene.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "core/team/team.h"
#include "engagement/assistant/assistant.h"
#include "match/scorecard/rates.h"
#include "season/league/ui/club_form.h"
#include "season/seasons/season.h"
#include "shell/navigation/scene_inputs.h"

#include <span>

namespace kivo {
namespace {

// Promotion is tested first, so a division that promotes never shows the champions league marker.
// A first division shows it only while the app has that competition.
StandingsScene::StandingsEnum markerOfWinner(const Division& division) {
    if (division.promotes()) {
        return StandingsScene::PROMOTION;
    }
    const bool qualifies = division.isFirstDivision() && GameManager::app->hasChampionsLeague();
    return qualifies ? StandingsScene::CHAMPIONS_LEAGUE : StandingsScene::NOTHING;
}

StandingsRow standingsRowFor(const Standing& line, const Season& season) {
    return {.club = ClubLook::of(*line.team),
            .isUserTeam = line.team->isUserTeam(),
            .figures = {QString::number(line.played()), QString::number(line.won), QString::number(line.lost),
                        QString::number(line.tied), QString::number(roundToDecimals(line.netRunRate, 3)),
                        QString::number(line.points())},
            .form = recentForm(season, *line.team),
            .marker = StandingsScene::NOTHING};
}

} // namespace

void StandingsScene::onStart() {
    // A season handed over by the opening screen takes precedence over the current one.
    auto& shown = sceneInputs().standings.seasonToLoad;
    const Season& season = shown ? *shown : *game().currentSeason();
    seasonTitle = QString("%1: %2").arg(season.year).arg(qs(season.division->printableDivsionTitle()));
    // Compares identity, not year, because a regular season and its champions league share a year.
    isCurrentSeason = &season == game().currentSeason().get();

    std::vector<StandingsRow> table;
    for (const Standing& line : season.getStandings()) {
        table.push_back(standingsRowFor(line, season));
    }
    // Requires a table of at least three clubs.
    for (const StandingsRow& row : std::span(table).first(3)) {
        leaders.append(QVariant::fromValue(row.club));
    }
    // Markers are set before the rows are moved into the model, which leaves `table` unusable.
    table.front().marker = markerOfWinner(*season.division);
    table.back().marker = season.division->relegates() ? RELEGATION : NOTHING;
    m_rows.setRows(std::move(table));
}

std::string StandingsScene::getAssistantOverlayText() const {
    return std::string(Assistant::STANDINGS);
}

} // namespace kivo
