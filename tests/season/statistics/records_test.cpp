/*
 * Checks the records drawn from filed scorecards for a club and for one player. nextMatch files a
 * made-up result for the user's next fixture and hands out references to some of the players'
 * figures in it, which the test then fills in. ClubHistory and PlayerRecord are computed
 * afterwards, from the list of seasons, so figures must be set before they are asked for.
 */
#include "core/team/team.h"
#include "match/inning/inning.h"
#include "season/career_fixture.h"
#include "season/statistics/club_history.h"
#include "season/statistics/player_record.h"

namespace kivo {
namespace {

class Records : public testing::Test {
protected:
    struct Match {
        Batter& ownBatter;
        Bowler& ownBowler;
        Bowler& rivalBowler;
        // In the eleven, but kept away from the ball.
        Bowler& idleBowler;
    };

    // The user's club plays its next fixture of the current season, which is filed with the season.
    Match nextMatch() {
        Season& season = GameManager::currentSeason();
        // Counts through the user's fixtures of this season, hence the reset in nextSeason.
        const auto fixture = season.getPlayerCalendar(career.club()).at(played++);
        auto& scorecard = season.scorecards.emplace_back(scorecardWith(fixture, 150, 100));
        // Either side may bat first, so the innings are picked by who bats; rivalBowler bowls
        // where ownBatter bats.
        const bool battedFirst = scorecard->teamBattingFirst.get() == &career.club();
        Inning& batting = *(battedFirst ? scorecard->firstInning : scorecard->secondInning);
        Inning& fielding = *(battedFirst ? scorecard->secondInning : scorecard->firstInning);
        return {*batting.battingEleven.batters.front(), fielding.bowlingEleven.bowlers.front(),
                batting.bowlingEleven.bowlers.front(), fielding.bowlingEleven.bowlers.back()};
    }

    void nextSeason() {
        GameManager::seasonManager().initNewSeason();
        played = 0;
    }

    static void bowl(Bowler& bowler, int wickets, int runs) {
        auto& balls = bowler.overs.emplace_back(std::make_shared<Over>(1))->balls;
        balls.assign(wickets, {.wicket = std::make_shared<Wicket>()});
        // Pads the over with wicketless balls; more wickets than LEGAL_BALLS would be cut off
        // here.
        balls.resize(Over::LEGAL_BALLS);
        balls.back().runsScored = runs;
    }

    ClubHistory history() const { return ClubHistory::of(career.club(), GameManager::seasons()); }

    TestCareer career;
    std::size_t played = 0;
};

} // namespace

TEST_F(Records, TheClubKeepsItsEarlierRecordUntilItIsBeaten) {
    EXPECT_EQ(history().highestScore, nullptr);
    Match first = nextMatch();
    first.ownBatter.runsScored = 87;
    bowl(first.ownBowler, 3, 20);
    bowl(first.rivalBowler, 6, 10);

    nextSeason();
    Match equal = nextMatch();
    equal.ownBatter.runsScored = 87;
    bowl(equal.ownBowler, 3, 25);
    // The records are pointers into the scorecards, so the test compares addresses, not figures.
    EXPECT_EQ(history().highestScore, &first.ownBatter) << "a tie keeps the earlier season's";
    EXPECT_EQ(history().bestFigures, &first.ownBowler) << "never an opponent's, and 3/25 is worse than 3/20";

    Match better = nextMatch();
    bowl(better.ownBowler, 4, 25);
    // Still the second season: wickets count before runs, so 4/25 beats 3/20.
    EXPECT_EQ(history().bestFigures, &better.ownBowler);
    EXPECT_EQ(history().won + history().lost + history().tied, 3);
}

TEST_F(Records, FiveWicketsAreAlsoAFourWicketHaul) {
    Match match = nextMatch();
    bowl(match.ownBowler, 5, 20);
    // Files a second match without a ball bowled, so both players have played twice.
    nextMatch();
    const PlayerRecord record = PlayerRecord::of(*match.ownBowler.player, GameManager::seasons());
    EXPECT_EQ(record.fourWicketHauls, 1);
    EXPECT_EQ(record.fiveWicketHauls, 1);
    EXPECT_EQ(record.bestSpell->getPrintableFigures(), "5/20");
    EXPECT_EQ(record.clubMatches.size(), 2);

    const PlayerRecord idle = PlayerRecord::of(*match.idleBowler.player, GameManager::seasons());
    // Being in the eleven is enough for a spell, even with no over.
    ASSERT_NE(idle.bestSpell, nullptr);
    EXPECT_EQ(idle.bestSpell->getPrintableFigures(), "0/0");
    EXPECT_EQ(idle.matchesPlayed, 2);
}

} // namespace kivo
