/*
 * Checks the statistics tables row by row. bats and bowls each file a new match of the current
 * season and put one player's figures into the first slot of an innings, so several calls for one
 * letter add up across matches. rows then finds a table by category and title and turns it into
 * lines of name and value, which makes order, value and omissions visible in one comparison.
 */
#include "season/statistics/stats_base.h"

#include "season/career_fixture.h"

namespace kivo {
namespace {

using Rows = std::vector<std::string>;

class Statistics : public testing::Test {
protected:
    // Each record goes into a match of its own. Players are told apart by one letter.
    Inning& newInning() {
        Season& season = GameManager::currentSeason();
        return *season.scorecards.emplace_back(scorecardWith(season.calendar.front(), 0, 0))->firstInning;
    }

    const std::shared_ptr<Player>& player(char letter) {
        // The letter gives the index, A being 0.
        const auto& chosen = GameManager::game().playerTeam()->players.at(letter - 'A');
        chosen->setName({letter});
        return chosen;
    }

    void bats(char letter, int runs, int balls, bool isOut) {
        Batter& batter = *newInning().battingEleven.batters.front();
        batter.batsman = player(letter);
        batter.runsScored = runs;
        batter.ballsFaced = balls;
        batter.status = isOut ? Batter::BattingStatus::OUT : Batter::BattingStatus::OFF_STRIKE;
    }

    void bowls(char letter, int wickets, int runs, int balls) {
        Bowler& bowler = newInning().bowlingEleven.bowlers.front();
        bowler.player = player(letter);
        auto& over = bowler.overs.emplace_back(std::make_shared<Over>(1))->balls;
        over.assign(wickets, {.wicket = std::make_shared<Wicket>()});
        // A single over may hold 24 balls here. The count must be no less than the wickets, or the
        // resize would drop some, and at least 1 to carry the runs.
        over.resize(balls);
        over.back().runsScored = runs;
    }

    static Rows rows(std::string_view category, std::string_view title) {
        const auto table = std::ranges::find_if(
            StatsBase::all(), [&](const StatsBase& stat) { return stat.category == category && stat.title == title; });
        Rows lines;
        for (const StatItem& item : table->getStatItems(GameManager::seasons())) {
            lines.push_back(item.player->name() + " " + item.value);
        }
        return lines;
    }

    TestCareer career;
};

TEST_F(Statistics, BattingTablesLeaveOutThoseWithNothingToShow) {
    bats('A', 120, 80, true);
    bats('B', 50, 30, false);
    bats('A', 50, 31, true);
    bats('C', 0, 1, true);
    EXPECT_EQ(rows("Batting", "Runs"), (Rows{"A 170", "B 50"}));
    // A made 170 for two dismissals. B was never out and has no average, while C has one of 0.
    EXPECT_EQ(rows("Batting", "Average"), (Rows{"A 85", "C 0"}));
    EXPECT_EQ(rows("Batting", "Strike Rate"), (Rows{"B 166", "A 153", "C 0"}));
    EXPECT_EQ(rows("Batting", "Highest Scores"), (Rows{"A 120", "B 50", "A 50"}));
    EXPECT_EQ(rows("Batting", "Fifties"), (Rows{"A 1", "B 1"}));
    EXPECT_EQ(rows("Batting", "Hundreds"), (Rows{"A 1"}));
    EXPECT_EQ(rows("Batting", "Sixes"), Rows{});
}

TEST_F(Statistics, HalvesRoundToEvenAndValuesThatPrintAlikeTie) {
    for (int innings = 0; innings < 8; ++innings) {
        bats('A', innings == 0 ? 17 : 0, 1, true);
    }
    // 17 runs over 8 dismissals is 2.125, exactly halfway, and goes to the even 2.12.
    EXPECT_EQ(rows("Batting", "Average"), (Rows{"A 2.12"}));
    bats('B', 50, 30, false);
    bats('C', 1669, 1000, false);
    // C has 166.9 to B's 166.67, yet does not lead, because both print 166.
    EXPECT_EQ(rows("Batting", "Strike Rate"), (Rows{"A 212", "B 166", "C 166"}));
}

TEST_F(Statistics, BowlingRatesRankTheLowestFirst) {
    bowls('A', 3, 40, 24);
    bowls('B', 2, 25, 20);
    bowls('C', 0, 30, 18);
    bowls('B', 2, 25, 24);
    EXPECT_EQ(rows("Bowling", "Wickets"), (Rows{"B 4", "A 3"}));
    EXPECT_EQ(rows("Bowling", "Average"), (Rows{"B 12.5", "A 13.333"}));
    EXPECT_EQ(rows("Bowling", "Strike Rate"), (Rows{"A 8", "B 11"}));
    // B's 50 runs in 44 balls make 6.818 an over. C is listed here, unlike above, as no wicket is
    // needed.
    EXPECT_EQ(rows("Bowling", "Economy"), (Rows{"B 6.818", "A 10", "C 10"}));
    EXPECT_EQ(rows("Bowling", "Best Figures"), (Rows{"A 3/40", "B 2/25", "B 2/25", "C 0/30"}));
}

} // namespace

} // namespace kivo
