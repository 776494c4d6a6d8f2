/*
 * Shows how the user's season ended and leads the career into the next one. Opening the screen
 * pays the prize if it is still due and then fills in the rank, the table extract and the best
 * players. A promoted or relegated club sees that news until the user continues, while for other
 * clubs the content appears by itself. Going back is what starts the next season; until then the
 * finished one stays current and the screen can be opened again.
 */
#include "season/seasons/ui/end_season_scene.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "core/utils/utils.h"
#include "engagement/assistant/assistant.h"
#include "season/champions_league/champions_league.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "season/statistics/stats_base.h"
#include "shell/displays/change_popups.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/full_screen_overlay.h"
#include "shell/player_card/player_news.h"
#include "shell/theme/theme.h"

namespace kivo {
namespace {

QVariantList tableAround(int position, const std::vector<Standing>& table) {
    const int numClubs = static_cast<int>(table.size());
    // Puts the club in the middle of three rows and shifts the window at either end. With ten
    // clubs, position 1 shows 1 to 3, position 5 shows 4 to 6 and position 10 shows 8 to 10. The
    // lower bound of 1 also covers tables of fewer than three clubs.
    const int first = std::max(1, std::min(position - 1, numClubs - 2));
    QVariantList rows;
    for (int place = first; place <= std::min(first + 2, numClubs); ++place) {
        const Standing& line = table[place - 1];
        rows.append(
            QVariant::fromValue(EndSeasonStandingsRow{.teamName = QString("%1. %2").arg(place).arg(qs(line.team->name)),
                                                      .points = QString("%1pts").arg(line.points()),
                                                      .isUser = place == position}));
    }
    return rows;
}

QVariantList bestPlayersOf(const std::shared_ptr<Season>& season) {
    QVariantList best;
    const auto addLeader = [&](const StatsBase& table, const char* title, const char* glyph, const char* unit) {
        const auto items = table.getStatItems({season});
        // Takes the first of the user's players, which relies on the items being listed best
        // first. If the club has none in the table, the card is left out.
        const auto leader =
            std::ranges::find_if(items, [](const StatItem& item) { return item.player->isUserTeamPlayer(); });
        if (leader != items.end()) {
            best.append(QVariant::fromValue(PlayerNews{.title = title,
                                                       .glyph = glyph,
                                                       .color = toQColor(KivoColor::STAR_GOLD),
                                                       .card = PlayerCard::of(leader->player),
                                                       .value = qs(leader->value + unit)}));
        }
    };
    addLeader(StatsBase::mostRuns(), "Best batter", "sports_cricket", " runs scored");
    addLeader(StatsBase::mostWickets(), "Best bowler", "sports_baseball", " wickets taken");
    return best;
}

// The wait lets the overlay be drawn first.
Task<> startNextSeason() {
    co_await nextFrame();
    GameManager::seasonManager().initNewSeason();
}

} // namespace

void EndSeasonScene::onClickBack() {
    // Read before the new season is started, because it is the finished season that decides which
    // screen follows.
    const bool isQualified = ChampionsLeague::isChampionsLeagueQualified();
    FullScreenOverlay::load("Starting New Season...", startNextSeason(),
                            isQualified ? Navigation::loadChampionsLeagueQualification : Navigation::loadMainMenu);
}

void EndSeasonScene::onClickContinue() {
    // Reached from the button or from the job queued in `onStart`. The flag is cleared as it is
    // read, so a second call does not repeat the popups.
    showsContent = true;
    emit changed();
    // On a later visit the last change of the balance need not be the prize.
    if (std::exchange(m_isPrizeNews, false)) {
        ReputationChangeSlider::load(1.2);
        BankBalanceChangePrefab::load(3.5);
    }
}

void EndSeasonScene::onClickViewTable() {
    // Passes the season explicitly, so the table screen does not have to choose one.
    Navigation::loadStandings(game().currentSeason());
}

void EndSeasonScene::onStart() {
    Season& season = *game().currentSeason();
    // Must be read before `awardPrize`, which sets the flag; afterwards a first visit would look
    // like a later one.
    m_isPrizeNews = !season.isPrizeAwarded;
    season.awardPrize();
    club = ClubLook::of(*playerTeam());
    seasonTitle = QString("%1 · %2").arg(qs(season.division->printableDivsionTitle())).arg(season.year);
    rank = season.getUserTeamLeaguePosition();
    rankSuperscript = qs(utils::getSuperscript(rank));
    // Uses the same order as `rank`, so the highlighted row is the user's club.
    standings = tableAround(rank, season.getStandings());
    bestPlayers = bestPlayersOf(game().currentSeason());
    isPromoted = season.isUserTeamPromoted();
    if (isPromoted) {
        // Division 1 is the top, so going up lowers the number: from Division 3 to Division 2. The
        // divisions themselves change only when the next season starts, so the number here is
        // still the old one.
        divisionChange = QString("Promoted to Division %1").arg(season.division->divisonNumber - 1);
    } else if (season.isUserTeamRelegated()) {
        divisionChange = QString("Relegated to Division %1").arg(season.division->divisonNumber + 1);
    } else {
        // A frame later, so that the bars are seen to come in.
        jobs.after(0, [this] { onClickContinue(); });
    }
}

std::string EndSeasonScene::getAssistantOverlayText() const {
    return std::string(Assistant::END_SEASON);
}

} // namespace kivo
