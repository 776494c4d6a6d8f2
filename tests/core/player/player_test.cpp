/*
 * Checks what is derived from a player's data on request: role, rating, price, contract value,
 * displayed name, club and the sum of his traits. Players are built from four skill values,
 * batting before bowling. The contract, club and trait tests also need a career, since those
 * answers depend on the season or on the clubs that are searched.
 */
#include "club/market/market.h"
#include "season/league/league.h"
#include "season/legends/match_center_legends_game_manager.h"
#include "season/seasons/season.h"
#include "season/tournaments/tournament_manager.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

TEST(Player, TakesHisRoleAndRatingFromHisSkills) {
    // The figures fit pair averages with fractions dropped: 61 and 50 give 55, 40 and 36 give 38,
    // and together they rate 46. With 35 the bowling average falls to 37, the gap grows from 17 to
    // 18, and he becomes a batsman rated on batting alone. Ratings stop at 99.
    const struct {
        std::shared_ptr<Player> player;
        PlayerRole role;
        int rating;
    } cases[] = {
        {makePlayer(61, 50, 40, 37), PlayerRole::ALL_ROUNDER, 46},
        {makePlayer(61, 50, 40, 36), PlayerRole::ALL_ROUNDER, 46},
        {makePlayer(61, 50, 40, 35), PlayerRole::BATSMAN, 55},
        {makePlayer(31, 30, 30, 30), PlayerRole::BOWLER, 30},
        {makePlayer(120, 120, 0, 0), PlayerRole::BATSMAN, 99},
    };
    for (const auto& [player, role, rating] : cases) {
        EXPECT_EQ(player->role, role);
        EXPECT_EQ(player->getOVR(), rating);
    }
}

TEST(Player, CostsMoreWithEachStepAboveFortyAndAsAnAllRounder) {
    // An all-rounder costs half as much again, worked out before rounding: from the shown 70 the
    // result would be 105, not 106.
    const struct {
        int rating, specialist, allRounder;
    } cases[] = {{40, 60, 90},   {41, 70, 106},  {50, 86, 129}, {51, 101, 151},
                 {60, 119, 178}, {80, 209, 314}, {99, 343, 515}};
    for (const auto& [rating, specialist, allRounder] : cases) {
        const auto player = makePlayer(rating, rating, 0, 0);
        EXPECT_EQ(player->marketCost(), specialist * 1'000);
        // His role is still batsman: the skills alone decide.
        player->currentSkill.setEconomy(76);
        // Raising the economy alone from 0 to 76 moves the price at rating 40 from 60'000 to
        // 90'000.
        EXPECT_EQ(player->marketCost(), allRounder * 1'000);
    }
}

TEST(Player, HisContractIsWorthHisPriceForEachSeasonLeft) {
    TestCareer career;
    const auto player = makePlayer(40, 40, 0, 0);
    // Without a contract the value is zero.
    EXPECT_EQ(PlayerContract::getPlayerContractValueRemaining(*player), 0);
    // The current season still counts in full, so expiry in 2023 leaves one season at 60'000 and
    // expiry in 2025 leaves three.
    for (const auto& [expiry, value] : {std::pair{2022, 0}, {2023, 60'000}, {2025, 180'000}}) {
        player->currentContract = PlayerContract{1, 2022, expiry};
        EXPECT_EQ(PlayerContract::getPlayerContractValueRemaining(*player), value);
    }
    Season& season = GameManager::currentSeason();
    // Halfway through, the current season counts for half: 2.5 times 60'000.
    season.scorecards.resize(season.numGames() / 2);
    EXPECT_EQ(PlayerContract::getPlayerContractValueRemaining(*player), 150'000);
}

TEST(Player, ALongNameIsShortenedByCharactersNotBytes) {
    // Sixteen characters fit and seventeen do not. The third name has sixteen characters but
    // nineteen bytes in UTF-8, and still stays whole. The last name is everything after the first
    // space, and a single word has no first name to shorten, however long it is.
    const struct {
        std::string full, shown, last;
    } cases[] = {
        {"Abcdefg Hijklmno", "Abcdefg Hijklmno", "Hijklmno"},
        {"Abcdefgh Ijklmnop", "A. Ijklmnop", "Ijklmnop"},
        {"André O’Donoghue", "André O’Donoghue", "O’Donoghue"},
        {"Éamonn Fitzpatrick", "É. Fitzpatrick", "Fitzpatrick"},
        {"Tharindu De Zoysa", "T. De Zoysa", "De Zoysa"},
        {"Abcdefghijklmnopqrs", "Abcdefghijklmnopqrs", "Abcdefghijklmnopqrs"},
    };
    const auto player = makePlayer(1, 1, 1, 1);
    for (const auto& [full, shown, last] : cases) {
        player->setName(full);
        EXPECT_EQ(player->name(), shown);
        EXPECT_EQ(player->getLastName(), last);
    }
    player->setName("Sam Holt");
    player->isRetired = true;
    EXPECT_EQ(player->getLastName(), "Holt (retd)");
}

TEST(Player, IsFoundInWhicheverClubHoldsHim) {
    TestCareer career;
    const Game& game = *career.game;
    const DateTime now = dateOf(2023, 7, 1);
    // The opponents' clubs come into being with the scheduled match and the advanced tournament,
    // so both calls must precede the search.
    game.legendsGameManager->scheduleNextMatch(now);
    const auto& rounds = game.tournamentManager->advance(TournamentKind::WEEKEND, now)->getTournamentRounds();

    for (const auto& club : {game.playerTeam(), game.league->teams.front(), rounds.back()->opponent,
                             game.legendsGameManager->currentMatch->opponentTeam}) {
        EXPECT_EQ(club->players[3]->team(), club);
        EXPECT_EQ(club->players[3]->positionInTeam(), 3);
    }
    const auto onTheMarket = makePlayer(1, 1, 1, 1);
    game.market->players.push_back(onTheMarket);
    // The market is not a club: a player found there has no team and position -1, and asking
    // whether he is captain must cope with that.
    EXPECT_EQ(onTheMarket->team(), nullptr);
    EXPECT_EQ(onTheMarket->positionInTeam(), -1);
    EXPECT_FALSE(onTheMarket->isTeamCaptain());
}

TEST(Player, AddsUpHisTraitsAndOnlyTheCaptainsLeadership) {
    TestCareer career;
    const auto player = makePlayer(50, 50, 0, 0);
    // A trait held twice counts twice, hence 10 from the two big hitters. The finisher adds
    // nothing in an empty situation but does appear in the raw sum.
    player->currentSkill.attributes = {BattingAttribute::BIG_HITTER, BattingAttribute::BIG_HITTER,
                                       BattingAttribute::FINISHER};
    player->leadershipAttribute = LeadershipAttribute::BORN_WINNER;
    career.club().addPlayer(player);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(player->getAttributeModifiers({}, nullptr), (SkillModifiers{0, 10, 0, 0}));
    EXPECT_EQ(player->getRawAttributeModifiers(), (SkillModifiers{5, 15, 0, 0}));

    // One method is given the captain as an argument, while the raw sum takes him from the club,
    // so he must be set there too. His leadership adds 2 to all four skills.
    career.club().teamCaptain = player;
    EXPECT_EQ(player->getAttributeModifiers({}, player.get()), (SkillModifiers{2, 12, 2, 2}));
    EXPECT_EQ(player->getRawAttributeModifiers(), (SkillModifiers{7, 17, 2, 2}));
}

} // namespace
} // namespace kivo
