/*
 * Checks how a Game passes match and season events along its list of processors, and what a career
 * holds when it is new, reloaded, or reloaded with pieces removed. Small processors are put into
 * the list to observe or break the walk, so their position matters: one appended at the end sees
 * the state left by those before it. Saving is exercised by encoding the whole object graph and
 * decoding it again in memory. The last tests cover the upgrade notices and the sound setting.
 */
#include "club/market/market.h"
#include "club/sponsors/sponsoring.h"
#include "club/training/training.h"
#include "core/career/version_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/team/merch.h"
#include "core/team/stadium.h"
#include "engagement/adverts/rewarded_video_offers.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/assistant/tutorial.h"
#include "engagement/challenges/daily_challenge_manager.h"
#include "engagement/checkpoints/checkpoint_manager.h"
#include "foundation/archive/object_graph.h"
#include "generation/avatars/custom_avatar_generator.h"
#include "match/scorecard/scorecard.h"
#include "season/league/league.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "season/timeline/timeline_manager.h"
#include "support/played_matches.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

// Notes the order of the match events and the coins held at the moment the season-end event
// arrives. The balance is read through GameManager, so a career must be current when that event is
// sent.
struct EventRecorder : GameStateProcessor {
    void onAnyMatchEnd(const Scorecard& /*scorecard*/) override { events.emplace_back("any"); }
    void onUserMatchEnd(Scorecard& /*scorecard*/) override { events.emplace_back("user"); }
    void onEndSeason(Season& /*season*/) override { coinsAtSeasonEnd = GameManager::game().coinManager->coins(); }

    std::vector<std::string> events;
    int coinsAtSeasonEnd = 0;
};

struct FailingProcessor : GameStateProcessor {
    void onUserMatchEnd(Scorecard& /*scorecard*/) override { throw std::runtime_error("failed"); }
};

// The pointers themselves are compared, so this also proves that the list and the named fields
// share the same objects. After a reload, equal but separate copies would fail here.
void expectAllProcessorsInOrder(const Game& game) {
    EXPECT_THAT(
        game.gameStateProcessors,
        testing::ElementsAre(game.league, game.market, game.bank, game.sponsoring, game.training,
                             game.checkpointManager, game.analytics, game.seasonManager, game.dailyChallengeManager,
                             game.stadium, game.merch, game.tutorial, game.timelineManager));
}

// The result is a new graph with its own objects; comparisons with the original must therefore
// look at values, not at pointers.
std::shared_ptr<Game> reloaded(Game& game) {
    return decodeGraph<Game>(encodeGraph(game));
}

TEST(Game, BeginsWithItsProcessorsAndAnElevenUnderContract) {
    TestCareer career;
    expectAllProcessorsInOrder(*career.game);
    // The pattern must match the whole string, so the identifier has exactly ten characters, and a
    // slash may be among them.
    EXPECT_THAT(career.game->leaderboardID, testing::MatchesRegex("[A-Za-z0-9/]{10}"));
    ASSERT_EQ(career.club().getSquadSize(), 11);
    for (const auto& player : career.club().players) {
        EXPECT_TRUE(player->currentContract->isContractExpiringThisSeason());
        EXPECT_EQ(player->currentContract->contractCost, player->marketCost());
    }
}

TEST(Game, KeepsReputationWithinItsBounds) {
    Game game;
    game.setReputation(150);
    game.setReputation(-5);
    // The stored previous value is 100, not 150: the first call was already cut to the upper bound
    // before the second one ran.
    EXPECT_EQ(game.previousReputation, 100);
    EXPECT_EQ(game.reputation(), 0);
}

TEST(Game, LaterProcessorsHearOfTheUsersMatchAfterTheRestOfTheRound) {
    TestCareer career;
    const auto recorder = std::make_shared<EventRecorder>();
    career.game->gameStateProcessors.push_back(recorder);
    playRound();

    // The parentheses select the constructor that repeats a value, giving one "any" for each game
    // of the round. The single "user" must follow them all.
    std::vector<std::string> expected(GameManager::currentSeason().gamesPerRound(), "any");
    expected.emplace_back("user");
    EXPECT_EQ(recorder->events, expected);
}

TEST(Game, AFailingProcessorEndsTheWalkButTheAdvertOffersAreRenewed) {
    const auto recorder = std::make_shared<EventRecorder>();
    Game game;
    // The failing processor stands first, so the recorder would hear the event only if the walk
    // went on after the exception.
    game.gameStateProcessors = {std::make_shared<FailingProcessor>(), recorder};
    // Starting from zero, the 3 expected below can come only from the renewal, which has to happen
    // although the exception still reaches the caller.
    RewardedVideoOffers::turnsAvailable = 0;
    Scorecard scorecard;
    EXPECT_THROW(game.sendOnUserMatchEndEvent(scorecard), std::runtime_error);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(RewardedVideoOffers::turnsAvailable, 3);
}

TEST(Game, TheCoachPaysOnceAfterTheLastProcessor) {
    TestCareer career;
    const auto recorder = std::make_shared<EventRecorder>();
    career.game->gameStateProcessors.push_back(recorder);
    career.game->sendOnEndSeasonEvent();
    // The recorder is last in the list and still sees the opening 15 coins. The other 5 arrive
    // after the walk, and a second payment would make the final balance more than 20.
    EXPECT_EQ(recorder->coinsAtSeasonEnd, 15);
    EXPECT_EQ(career.game->coinManager->coins(), 20);
}

TEST(Game, TableEntriesAndAvatarsSurviveBeingSaved) {
    TestCareer career;
    Game& game = *career.game;
    game.currencyType = CurrencyType::AFGHANI;
    game.coach = Coach::LEGACY_REPUTATION_COACH;
    // One coach is unlocked and the others are left alone; the flags at indices 3 and 4 then show
    // that the lock state is saved for each coach separately.
    game.coaches.back().isLocked = false;
    career.club().players[0]->profile.customAvatar->headgear = CustomAvatarGenerator::eligibleHeadgear.back();

    const auto copy = reloaded(game);
    expectAllProcessorsInOrder(*copy);
    EXPECT_EQ(copy->currencyType.name, "Afghani");
    EXPECT_EQ(copy->coach.bonus, "+10 Club Reputation");
    EXPECT_TRUE(copy->coaches[3].isLocked);
    EXPECT_FALSE(copy->coaches[4].isLocked);

    // The club's facts are references into the team, which must outlive the comparison. The
    // player's facts are copied into a tuple, because results of calls such as getOVR() are among
    // them.
    const auto clubFacts = [](const Team& t) { return std::tie(t.name, t.location, t.teamName, t.color); };
    const auto playerFacts = [](const Player& p) {
        return std::tuple(p.name(), p.profile.customAvatar, p.profile.nationality, p.role, p.batsmanType, p.bowlerType,
                          p.leadershipAttribute, p.currentSkill.attributes, p.getOVR());
    };
    for (std::size_t i = 0; i < game.league->teams.size(); ++i) {
        const Team& club = *game.league->teams[i];
        const Team& clubCopy = *copy->league->teams.at(i);
        EXPECT_EQ(clubFacts(clubCopy), clubFacts(club));
        // The copy has its own player objects, so the facts are compared in place of the pointers.
        // A differing number of players also counts as unequal.
        EXPECT_TRUE(std::ranges::equal(clubCopy.players, club.players, [&](const auto& a, const auto& b) {
            return playerFacts(*a) == playerFacts(*b);
        })) << club.name;
    }
}

TEST(Game, AnOlderCareerGetsWhatItLacks) {
    TestCareer career;
    Game& old = *career.game;
    // Keeps the processors from the league to the season manager and drops the last five. Of those
    // five, the stadium and the tutorial still exist as fields of the game, while the other three
    // are removed as well just below.
    old.gameStateProcessors.resize(8);
    old.dailyChallengeManager.reset();
    old.merch.reset();
    old.timelineManager.reset();
    old.coinManager.reset();
    old.versionManager.reset();
    old.coaches.clear();
    old.leaderboardID.clear();
    old.startingYear = 0;
    old.playerName = "Old Hand";
    career.club().players[0]->role = {};
    GameManager::randoShit->playerName.clear();

    const auto game = reloaded(old);
    // The missing processors are appended in an order that differs from a new career's: here the
    // tutorial comes before the merch. Code must not rely on one order for both.
    EXPECT_THAT(std::vector(game->gameStateProcessors.begin() + 8, game->gameStateProcessors.end()),
                testing::ElementsAre(game->dailyChallengeManager, game->stadium, game->tutorial, game->merch,
                                     game->timelineManager));
    EXPECT_EQ(game->coinManager->coins(), 15);
    EXPECT_EQ(game->startingYear, 2022);
    EXPECT_EQ(game->leaderboardID.size(), 10U);
    EXPECT_FALSE(game->coaches.at(2).isLocked);
    EXPECT_EQ(game->playerTeam()->players[0]->role, PlayerRole::BATSMAN);
    // The name was cleared in the shared app state and is filled in again from the career that was
    // loaded.
    EXPECT_EQ(GameManager::randoShit->playerName, "Old Hand");
    // Version 0 marks a career from before the upgrade, for which the notices in the next test are
    // shown.
    EXPECT_EQ(game->versionManager->version, 0);
}

TEST(VersionManager, OnlyAnOlderCareerSeesTheNoticeOnceOnEachScreen) {
    for (const auto& [version, notices] : {std::pair{0, 3U}, {1, 0U}}) {
        RecordingHost host;
        VersionManager manager{version};
        // The second visit must add nothing: version 0 ends with 3 requests rather than 6, and
        // version 1 with none.
        for (int visit = 0; visit < 2; ++visit) {
            manager.showMainMenuVersionUpgradeNotice();
            manager.showContractUpgradeNotice();
            manager.showAttributesGainUpgradeNotice();
        }
        EXPECT_EQ(host.requests.size(), notices);
    }
}

TEST(GameManager, SoundIsOnUntilSwitchedOff) {
    RecordingHost host;
    EXPECT_TRUE(GameManager::soundEnabled());
    GameManager::setSoundEnabled(false);
    EXPECT_FALSE(GameManager::soundEnabled());
}

} // namespace
} // namespace kivo
