/*
 * Checks how teams choose their eleven, release players and receive offers, what the end and start
 * of a season do to squads, and what a stadium earns. Most tests work on a TestCareer, whose club
 * is the user's, and compare it with rivals that the computer runs. The season tests share a
 * fixture that plays a whole season first and then send the season events themselves. Expected
 * values are exact, so a change to a formula or to the order of a selection shows up here.
 */
#include "core/money/bank.h"
#include "core/team/stadium.h"
#include "match/scorecard/scorecard.h"
#include "season/league/league.h"
#include "season/seasons/season.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kivo {
namespace {

using testing::ElementsAre;

// The six best batsmen are p[3], p[1], p[4], p[5], p[6] and p[2]; of the two rated 50, p[7] stays
// out. The top-order man opens, the lower-order man bats sixth although he is the best, and the
// others go by batting. Of the rest, the five best bowlers play, again in order of batting: 30,
// 20, 10, 5, 1. That leaves out p[12], who bowls only 20.
TEST(Team, TheComputerPicksSixBatsmenThenFiveBowlers) {
    Team team;
    auto& p = team.players;
    p = {makePlayer(10, 10, 60, 60), makePlayer(70, 70, 0, 0), makePlayer(50, 50, 0, 0),   makePlayer(80, 80, 99, 99),
         makePlayer(60, 60, 0, 0),   makePlayer(55, 55, 0, 0), makePlayer(52, 52, 0, 0),   makePlayer(50, 50, 0, 0),
         makePlayer(30, 30, 40, 40), makePlayer(5, 5, 70, 70), makePlayer(20, 20, 50, 50), makePlayer(1, 1, 30, 30),
         makePlayer(40, 40, 20, 20)};
    p[2]->batsmanType = BatsmanType::TOP_ORDER_LEFT_HAND;
    p[3]->batsmanType = BatsmanType::LOWER_ORDER_LEFT_HAND;
    EXPECT_THAT(team.getStartingEleven(),
                ElementsAre(p[2], p[1], p[4], p[5], p[6], p[3], p[8], p[10], p[0], p[9], p[11]));
    // The six batsmen add up to 367, and 367 / 6 is 61 when cut off.
    EXPECT_EQ(team.getBattingAbility(), 61);
    // The five best bowlers of the whole eleven count, so p[3] is among them: 99 + 70 + 60 + 50 +
    // 40 = 319, and 319 / 5 is cut to 63.
    EXPECT_EQ(team.getBowlingAbility(), 63);

    p.resize(2);
    EXPECT_THAT(team.getStartingEleven(), ElementsAre(p[1], p[0]));
    // Still divided by six: (70 + 10) / 6 gives 13.
    EXPECT_EQ(team.getBattingAbility(), 13) << "empty places count as nought";
}

TEST(Team, TheUserPlaysHisOwnOrderAndABenchedBowlerLeavesThePlan) {
    TestCareer career;
    Team& club = career.club();
    BowlingLineup& plan = *career.game->bowlingLineup;
    const auto substitute = makePlayer(99, 99, 99, 99);
    const auto bowler = club.players[9];
    const auto otherBowler = club.players[10];
    club.addPlayer(substitute);
    plan.setBowlerForOver(1, bowler);
    plan.setBowlerForOver(2, otherBowler);
    // The first eleven in the list play, whatever their ability: the substitute has 99 for
    // everything but stands twelfth.
    EXPECT_EQ(club.getStartingEleven(), std::vector(club.players.begin(), club.players.end() - 1));

    // This swap moves the bowler to twelfth place, so his over becomes free. The next one only
    // changes places within the eleven, so the other bowler keeps his.
    club.swapPlayerPositions(*bowler, *substitute);
    club.swapPlayerPositions(*club.players[0], *otherBowler);
    EXPECT_EQ(club.getStartingEleven()[9], substitute);
    EXPECT_EQ(plan.getBowlerForOver(1), nullptr);
    EXPECT_EQ(plan.getBowlerForOver(2), otherBowler);
}

TEST(Team, OnlyTheUsersClubAnnouncesARelease) {
    struct Listener : GameStateProcessor {
        void onPlayerReleased(const std::shared_ptr<Player>& player) override { released.push_back(player); }
        std::vector<std::shared_ptr<Player>> released;
    };
    TestCareer career;
    const auto listener = std::make_shared<Listener>();
    career.game->gameStateProcessors.push_back(listener);
    Team& club = career.club();
    const auto captain = club.teamCaptain = club.players[0];
    career.game->bowlingLineup->setBowlerForOver(1, captain);

    Team& rival = *career.game->league->teams.front();
    // A release by a rival must not reach the listener.
    rival.removePlayer(rival.players[0]);
    club.removePlayer(club.players[0]);
    // The captain has already gone with the line above. Releasing him again must neither announce
    // him nor list him a second time.
    club.removePlayer(captain);
    EXPECT_THAT(listener->released, ElementsAre(captain));
    EXPECT_THAT(club.formerPlayers, ElementsAre(captain));
    EXPECT_EQ(club.teamCaptain, nullptr);
    EXPECT_EQ(career.game->bowlingLineup->getBowlerForOver(1), nullptr);
    EXPECT_TRUE(captain->wasEverUserTeamPlayer());
}

TEST(Team, OffersGoToTheWeakerPlayersAndTwoAtMostAreOpen) {
    TestCareer career;
    Team& club = career.club();
    // A copy, sorted from weakest to strongest, so that the order of the club's own list, which
    // decides who plays, is not disturbed.
    auto byRating = club.players;
    std::ranges::stable_sort(byRating, {}, &Player::getOVR);
    const auto hasOffer = [](const auto& player) { return player->transferInterest.has_value(); };

    // Each call adds one offer until two are open; the third call adds none.
    for (const int expected : {1, 2, 2}) {
        club.computeTransferInterests();
        EXPECT_EQ(std::ranges::count_if(byRating, hasOffer), expected);
    }
    // Only the seven weakest players may have drawn an offer.
    EXPECT_TRUE(std::none_of(byRating.begin() + 7, byRating.end(), hasOffer));
    const Player& wanted = **std::ranges::find_if(byRating, hasOffer);
    EXPECT_EQ(wanted.transferInterest->bidAmount, wanted.marketCost());
    EXPECT_NE(wanted.transferInterest->teamInterestedName, club.name);

    // The open offers are removed first, as they would otherwise still be counted below.
    for (const auto& player : club.players) {
        player->transferInterest.reset();
        player->currentContract->yearContractExpiring = 2022;
    }
    club.computeTransferInterests();
    EXPECT_TRUE(std::ranges::none_of(byRating, hasOffer)) << "nobody is under contract";
}

// A whole season, which the user wins.
class WonSeason : public testing::Test {
protected:
    WonSeason() {
        // The skills have to be raised before the season is played, since they are what makes the
        // club win.
        setSkills(career.club(), Skill::MAX_SKILL);
        playSeason();
    }

    TestCareer career;
    // Has to stay below career, because the season is looked up when this member is initialised
    // and the career must exist by then.
    Season& season = GameManager::currentSeason();
};

TEST_F(WonSeason, BeatenRivalsDropThreePlayersAndAreToppedUpAgain) {
    Team& rival = **std::ranges::find_if_not(season.teams(), &Team::isUserTeam);
    Team& stranger = *career.game->divisions().front()->teams.front();
    // Noted before the season ends, because he is no longer in the squad afterwards.
    const auto weakest = rival.getWeakestPlayer();
    // One age on either side of the limit: exactly one of this team's players may leave, and he
    // must have retired.
    stranger.players[0]->age = 35;
    stranger.players[1]->age = 34;

    career.game->sendOnEndSeasonEvent();
    ASSERT_EQ(rival.getSquadSize(), 12);
    EXPECT_EQ(rival.formerPlayers.front(), weakest);
    ASSERT_EQ(stranger.formerPlayers.size(), 1U);
    EXPECT_TRUE(stranger.formerPlayers.front()->isRetired);
    EXPECT_TRUE(career.game->stadium->isPitchCustomisationUnlocked);

    career.game->sendOnStartSeasonEvent();
    // Rivals are filled up from 12 to 15 again, but the user has to find his own players, so his
    // club stays at 11.
    EXPECT_EQ(rival.getSquadSize(), 15);
    EXPECT_EQ(career.club().getSquadSize(), 11);
}

TEST_F(WonSeason, TheUsersPlayerRetiresOnlyAsPlanned) {
    // A copy, since a release shifts the positions in the club's own list.
    const auto players = career.club().players;
    players[0]->currentContract->isPlanningToRetireAtEndOfContract = true;
    // Plans to retire as well, but his contract runs until 2024, so he stays. The next player
    // shows that age alone does not retire a user's player.
    players[1]->currentContract = PlayerContract{1, 2023, 2024, true};
    players[2]->age = 45;
    career.game->sendOnEndSeasonEvent();
    EXPECT_THAT(career.club().formerPlayers, ElementsAre(players[0]));
    EXPECT_TRUE(players[0]->isRetired);
}

TEST_F(WonSeason, HomeMatchesEarnGateMoneyAndAllEarnFromMerchandise) {
    const Bank& bank = *career.game->bank;
    // Half of the rounds are at home. Ten rounds, for example, would bring 5 * 14,234 = 71,170 at
    // the gate and 10 * 2,500 = 25,000 from merchandise. The gate money is the first case of the
    // attendance test below: 1,294 spectators at 11 each.
    EXPECT_EQ(bank.stadiumIncomeThisSeason, season.getNumRounds() / 2 * 14'234);
    EXPECT_EQ(bank.merchIncomeThisSeason, season.getNumRounds() * 2'500);
}

TEST_F(WonSeason, TheLeadersRecordAndPlaceMakeHeadlines) {
    const Team& club = career.club();
    const int played = season.getNumRounds();
    // A club that has won all but two of its games at most is reported by its losses.
    EXPECT_EQ(club.tryGettingInterestingFact(),
              fmt::format("{} have lost 0 of {} games played this season", club.name, played));
    EXPECT_EQ(Team::tryGettingStandingBasedHeadlines(club), club.name + " is currently in 1st place on the table!");

    const Team& stranger = *career.game->divisions().front()->teams.front();
    EXPECT_EQ(Team::tryGettingStandingBasedHeadlines(stranger), std::nullopt) << "not in this season";
    const Team& last = *season.getTeamsSortedByPoints().back();
    EXPECT_EQ(Team::tryGettingStandingBasedHeadlines(last), std::nullopt);
}

TEST(Stadium, AttendanceFollowsReputationAndPrice) {
    const struct {
        int reputation, price, level, spectators;
    } cases[] = {{10, 11, 1, 1'294}, {0, 26, 1, 0}, {0, 25, 1, 13}, {10, 0, 2, 10'000}, {100, 150, 10, 0}};
    TestCareer career;
    Stadium& stadium = *career.game->stadium;
    // One career serves all cases, so each sets all three inputs. At reputation 0 a price of 25
    // still draws 13 spectators and 26 draws none. Free entry draws 10,000, who bring in nothing.
    for (const auto& [reputation, price, level, spectators] : cases) {
        career.game->setReputation(reputation);
        stadium.ticketPrice = price;
        stadium.level = level;
        EXPECT_EQ(stadium.getExpectedCapacity(), spectators);
        EXPECT_EQ(stadium.getExpectedIncome(), spectators * price);
    }
}

} // namespace
} // namespace kivo
