/*
 * Plays matches in a career on screen and compares the standings, calendar, statistics and club
 * pages with the scorecards. results and tallyOf go through the current season, so they must be
 * read before a new one begins. The tests then look up a name or label and examine the texts near
 * it. A last, separate test checks the figures of the bar graph without the fixture.
 */
#include "core/player/player.h"
#include "match/inning/inning.h"
#include "match/scorecard/scorecard.h"
#include "platform/text.h"
#include "playtest/career_on_screen.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "season/statistics/ui/bar_graph.h"
#include "shell/navigation/navigation.h"
#include "support/played_matches.h"

#include <gmock/gmock.h>

// Every expectation here is counted from the raw scorecards, not by the code that the screens use.
namespace kivo {
namespace {

struct Tally {
    int runs = 0;
    int balls = 0;
    int outs = 0;
    int highest = 0;
    int fours = 0;
    int sixes = 0;
    int wickets = 0;
    int conceded = 0;
};

class CompetitionScreens : public CareerOnScreen {
protected:
    // Each test starts on the statistics screen, with no match played yet.
    CompetitionScreens() { game.run("open statistics\nscene statistics"); }

    // The user's results, in the order of play.
    static QString results() {
        QString letters;
        for (const auto& scorecard : GameManager::currentSeason().getScorecardsForTeam(club())) {
            const int lead = scorecard->firstInning->runsScored - scorecard->secondInning->runsScored;
            // The lead of the first innings is the club's own only when it batted first. Chasing
            // 150 with 151 gives lead -1 and false == false, a win. A tie also gets a value here,
            // which the next line passes over.
            const bool won = (lead > 0) == (scorecard->teamBattingFirst.get() == &club());
            letters += lead == 0 ? 'T' : won ? 'W' : 'L';
        }
        return letters;
    }

    static Tally tallyOf(const Player& player) {
        Tally tally;
        for (const auto& scorecard : GameManager::currentSeason().scorecards) {
            // Matches without the player are skipped. A player found among the batters must be
            // among the bowlers too, as the next line relies on it.
            if (const Batter* innings = scorecard->getBatterObjectForPlayer(player)) {
                const Bowler& spell = *scorecard->getBowlerObjectForPlayer(player);
                tally = {tally.runs + innings->runsScored,
                         tally.balls + innings->ballsFaced,
                         tally.outs + (innings->isOut() ? 1 : 0),
                         std::max(tally.highest, innings->runsScored),
                         tally.fours + innings->fours,
                         tally.sixes + innings->sixes,
                         tally.wickets + spell.getWicketsTaken(),
                         tally.conceded + spell.getRunsConceded()};
            }
        }
        return tally;
    }

    // Takes a pointer to a Tally field, so one method serves several rankings. Among equals the
    // first in the club's list is chosen, and the list must not be empty.
    static std::shared_ptr<Player> bestBy(int Tally::*figure) {
        return std::ranges::max(club().players, {}, [&](const auto& player) { return tallyOf(*player).*figure; });
    }
};

} // namespace

using sight::textsAround;
using testing::Contains;
using testing::IsSupersetOf;

TEST_F(CompetitionScreens, BeforeTheFirstMatchEachSaysThatThereIsNothing) {
    game.expect("No figures yet");
    game.galleryShot("statistics_empty");
    game.run("open club_stats\nexpect N/A");
    game.galleryShot("club_stats_empty");
    game.run("open standings\ndismiss\nexpect \"2023: Division 6\"\nexpect Promotion\nabsent Relegation");
    game.galleryShot("standings_empty");
    Navigation::loadPlayerStatsAdditive(club().players.front());
    game.run("expect N/A\nabsent \"This Season\"");
    game.galleryShot("player_stats_empty");
}

TEST_F(CompetitionScreens, StandingsAndCalendarAgreeWithTheScorecards) {
    // Five rounds of six: five letters of form, and a next match left for the calendar.
    for (int round = 0; round < 5; ++round) {
        playRound();
    }
    const QString played = results();
    const auto count = [&](char result) { return QString::number(played.count(result)); };
    game.run("open standings\ndismiss");
    const QString line = textsAround(qs(club().name), 8).join(' ');
    const QString form = played.last(5).split("", Qt::SkipEmptyParts).join(' ');
    // For results WWLTW the row must hold W W L T W 5 3 1 1: the form, then played, won, lost and
    // tied.
    EXPECT_THAT(
        line.toStdString(),
        testing::HasSubstr(QString("%1 5 %2 %3 %4 ").arg(form, count('W'), count('L'), count('T')).toStdString()));
    // Three points for a win and one for a tie, so 10 for WWLTW. The space keeps a 0 from matching
    // the end of 10.
    EXPECT_TRUE(line.endsWith(' ' + QString::number(3 * played.count('W') + played.count('T'))));

    game.run("open calendar\ndismiss\nexpect \"Next match\"");
    QString listed;
    for (const sight::WholeLists all; const QString& text : sight::texts()) {
        // The first letters of WIN, LOSS and TIE are those that results uses, so order and number
        // are compared at once.
        listed += text == "WIN" || text == "LOSS" || text == "TIE" ? text.first(1) : QString();
    }
    EXPECT_EQ(listed, played);
}

TEST_F(CompetitionScreens, StatisticsAgreeWithTheScorecards) {
    playSeason();
    const auto batter = bestBy(&Tally::runs);
    const auto bowler = bestBy(&Tally::wickets);
    const Tally bat = tallyOf(*batter);
    const auto number = [](int value) { return QString::number(value); };

    game.run("open statistics\nexpect RUNS");
    EXPECT_THAT(textsAround(qs(batter->name()), 4), IsSupersetOf({QString("1"), number(bat.runs)}));
    game.run("tap @statistic\ntap Sixes\nexpect SIXES");
    // The best scorer of runs need not lead in sixes, so no rank is asked for.
    EXPECT_THAT(textsAround(qs(batter->name()), 4), Contains(number(bat.sixes)));
    game.run("tap Bowling\nexpect WICKETS");
    EXPECT_THAT(textsAround(qs(bowler->name()), 4), IsSupersetOf({QString("1"), number(tallyOf(*bowler).wickets)}));

    Navigation::loadPlayerStatsAdditive(batter);
    game.run("expect \"Runs Scored This Season\"\nwait 1");
    EXPECT_THAT(textsAround("Runs", 2), Contains(number(bat.runs)));
    EXPECT_THAT(textsAround("Highest", 2), Contains(number(bat.highest)));
    EXPECT_THAT(textsAround("4s/6s", 2), Contains(number(bat.fours) + '/' + number(bat.sixes)));
    // A figure rounded to one decimal is off by 0.05 at most, which the tolerance allows. The
    // factor 1.0 forces a division in floating point.
    EXPECT_NEAR(textsAround("Average", 2).first().toDouble(), 1.0 * bat.runs / bat.outs, 0.051);
    EXPECT_NEAR(textsAround("Strike Rate", 2).first().toDouble(), 100.0 * bat.runs / bat.balls, 0.051);

    Navigation::loadPlayerStatsAdditive(bowler);
    // This is the first season, so career figures equal those of the current season's tally.
    game.run("tap Bowling\ntap @year\ntap Career\nexpect \"Career Wickets Taken\"");
    EXPECT_THAT(textsAround("Wickets", 2), Contains(number(tallyOf(*bowler).wickets)));
    EXPECT_THAT(textsAround("Runs", 2), Contains(number(tallyOf(*bowler).conceded)));

    const auto record = bestBy(&Tally::highest);
    game.open("club_stats");
    game.expect(qs(record->name()) + " - " + number(tallyOf(*record).highest));
    EXPECT_THAT(textsAround("Won", 2), Contains(number(results().count('W'))));
    EXPECT_THAT(textsAround("Played", 2), Contains(number(results().size())));
}

TEST_F(CompetitionScreens, AllTimeIsForOwnPlayersOnlyAndTheChoiceIsRemembered) {
    playSeason();
    const QString rival = qs(GameManager::currentSeason().teams().back()->name);
    // The club must be a rival for its absence to prove anything.
    ASSERT_NE(rival, qs(club().name));
    GameManager::seasonManager().initNewSeason();
    game.run("open statistics\nexpect \"No figures\"\ntap @season\ntap 2023\ntap \"My players only\"");
    game.expect(rival);
    game.run("tap @season\ntap \"All Time\"\nexpect RUNS");
    // The rival was visible for 2023 after the tap on the filter, so this absence comes from All
    // Time.
    EXPECT_FALSE(game.shows(rival));
    EXPECT_FALSE(game.canTap("My players only"));

    game.run(R"(
        open calendar
        dismiss
        tap "Seasons"
        expect "In progress"
        expect "appointed manager of"
    )");
    game.galleryShot("calendar_seasons");
    // Statistics must reopen on All Time, chosen before the calendar was visited.
    game.run(R"(
        tap "Season 2023"
        dismiss
        expect "2023: Division 6"
        absent "Divisions"
        back
        expect "In progress"
        open statistics
        expect "All Time"
    )");
}

TEST(BarGraph, KeepsTheLastTenBarsAndLeavesRoomAboveTheHighest) {
    QList<KivoBarGraphItem> items{{99}, {98}};
    items.append(QList<KivoBarGraphItem>(10, {50}));
    const BarGraph graph = BarGraph::of(items, "");
    EXPECT_EQ(graph.bars.size(), 10);
    // The dropped 99 and 98 must not count: the highest bar left is 50, and 57 leaves room above
    // it.
    EXPECT_EQ(graph.fullScale, 57);
}

} // namespace kivo
