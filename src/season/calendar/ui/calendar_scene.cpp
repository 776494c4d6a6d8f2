/*
 * Fills the calendar screen with either the user's fixtures of the current year or one summary for
 * each past and present year. onStart picks the list and the row to show, and the two load methods
 * build the rows, set showsSeasons and then emit changed(). A click stores its row index in
 * per-run state before navigating, because the next instance of the scene reads it in onStart.
 */
#include "season/calendar/ui/calendar_scene.h"

#include "core/career/game.h"
#include "core/team/team.h"
#include "core/utils/utils.h"
#include "engagement/assistant/assistant.h"
#include "match/scorecard/scorecard.h"
#include "platform/engine/per_run.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/league/division.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "season/timeline/timeline_manager.h"
#include "shell/navigation/navigation.h"

#include <QDateTime>
#include <QLocale>

namespace kivo {
namespace {

// The screen is made anew on coming back from a row's scorecard or table.
struct OpenedCalendarRow {
    // Indices into the rows of the two lists, empty when no such row was opened.
    std::optional<int> fixture;
    std::optional<int> season;
};

QString calendarResult(const Scorecard& scorecard) {
    const auto winner = scorecard.getWinningTeamOrNullIfTie();
    if (!winner) {
        return "TIE";
    }
    // A winner other than the user means a loss, which holds because the rows come from the user's
    // own calendar.
    return winner->isUserTeam() ? "WIN" : "LOSS";
}

CalendarFixtureRow calendarRowFor(const std::shared_ptr<MatchDayCalendarItem>& item, const Season& season) {
    const auto date = QDateTime::fromSecsSinceEpoch(item->dateTime.time_since_epoch().count(), Qt::UTC);
    // Match numbers count within one season, so the scorecard must be looked up in the season that
    // the item belongs to. Without a scorecard the result stays empty.
    const auto scorecard = season.getScorecardForMatchDay(item->matchNumber);
    return {.date = QLocale::c().toString(date, "MMM dd"),
            .venue = qs(item->homeTeam->location.getTownAndCountryString()),
            .opponent = ClubLook::of(*item->opponentOfUser()),
            .isHome = item->homeTeam->isUserTeam(),
            .isChampionsLeague = season.division->isChampionsLeague(),
            .isNext = item == season.getPlayerNextGame(),
            .result = scorecard ? calendarResult(*scorecard) : QString(),
            .scorecard = scorecard};
}

int fixturesPlayedThisYear(const SeasonManager& manager) {
    int played = 0;
    for (const auto& season : manager.getSeason(manager.currentSeason->year)) {
        // Summed over the year's seasons, this is the row index of the next fixture: next rounds
        // 23 and 3 give 22 + 2 = 24, the 25th row.
        played += season->nextRoundNumber() - 1;
    }
    return played;
}

SeasonSummaryRow seasonSummaryFor(const std::shared_ptr<Season>& season, const TimelineManager& timeline) {
    QVariantList milestones;
    for (const TimelineItem& item : timeline.timeline) {
        // Timeline items are matched by year alone, so a summary carries the milestones of its
        // whole year.
        if (item.year == season->year) {
            milestones.append(QVariantMap{{"description", qs(item.description)}, {"bannerText", qs(item.bannerText)}});
        }
    }
    const int position = season->getUserTeamLeaguePosition();
    return {.year = season->year,
            .division = qs(season->division->printableDivsionTitle()),
            .position = position,
            .suffix = qs(utils::getSuperscript(position)),
            .isInProgress = !season->isEndOfSeason(),
            .isPromoted = season->isUserTeamPromoted(),
            .isRelegated = season->isUserTeamRelegated(),
            .milestones = milestones,
            .season = season};
}

} // namespace

void CalendarScene::onStart() {
    year = QString::number(game().currentSeason()->year);
    // Reading the remembered row also clears it, so a later visit from elsewhere starts at the
    // default row.
    const OpenedCalendarRow opened = std::exchange(perRun<OpenedCalendarRow>(), {});
    // Both rows in view are set before a list is loaded, since loading emits changed().
    fixtureInView = opened.fixture.value_or(fixturesPlayedThisYear(*game().seasonManager));
    seasonInView = opened.season.value_or(0);
    // A remembered season reopens the seasons list even if the current scene is not SEASONS.
    if (opened.season || Scene::currentScene() == Scene::SEASONS) {
        onClickLoadSeasons();
    } else {
        onClickLoadCalendar();
    }
}

void CalendarScene::onClickLoadCalendar() {
    std::vector<CalendarFixtureRow> rows;
    // A year can hold several seasons, and their fixtures are listed one season after another.
    // fixturesPlayedThisYear relies on this order.
    for (const auto& season : game().seasonManager->getSeason(game().currentSeason()->year)) {
        for (const auto& item : season->getPlayerCalendar(*playerTeam())) {
            rows.push_back(calendarRowFor(item, *season));
        }
    }
    m_fixtures.setRows(std::move(rows));
    showsSeasons = false;
    emit changed();
}

void CalendarScene::onClickLoadSeasons() {
    std::vector<SeasonSummaryRow> rows;
    // The newest year comes first, so row 0 is the default view. Years without a season are
    // skipped, which makes an index a row number and not a distance in years.
    for (int listed = game().currentYear(); listed >= game().startingYear; --listed) {
        if (const auto ofYear = game().seasonManager->getSeason(listed); !ofYear.empty()) {
            // The year's first season stands for it, and the row keeps that season so that a click
            // can open its standings.
            rows.push_back(seasonSummaryFor(ofYear.front(), *game().timelineManager));
        }
    }
    m_seasons.setRows(std::move(rows));
    showsSeasons = true;
    emit changed();
}

void CalendarScene::onClickFixture(int index) {
    perRun<OpenedCalendarRow>().fixture = index;
    Navigation::loadScorecardAdditive(m_fixtures.at(index).scorecard);
}

void CalendarScene::onClickSeason(int index) {
    perRun<OpenedCalendarRow>().season = index;
    Navigation::loadStandings(m_seasons.at(index).season);
}

void CalendarScene::onClickBack() {
    Navigation::loadMainMenu();
}

std::string CalendarScene::getAssistantOverlayText() const {
    return std::string(Assistant::CALENDAR);
}

} // namespace kivo
