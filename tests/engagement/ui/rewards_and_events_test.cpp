/*
 * Plays the reward screens and random events the way a player meets them: wheel, coach and player
 * events, adverts, challenges and the daily bonus. Scripts tap through the interface, fixed draws
 * replace chance, and the career's balance, coins and points show what was really paid. Several
 * tests press back or wait part of an animation, to check that a prize is neither lost nor paid
 * early.
 */
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "engagement/adverts/rewarded_video_offers.h"
#include "engagement/challenges/daily_challenge_manager.h"
#include "engagement/checkpoints/checkpoint_manager.h"
#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "platform/device/device.h"
#include "platform/engine/stage.h"
#include "playtest/career_on_screen.h"
#include "playtest/loopback_server.h"
#include "shell/navigation/navigation.h"
#include "support/played_matches.h"
#include "support/scripted_draws.h"

namespace kivo {
namespace {

// Stands in for the device's adverts: isLoaded stays false, and show drops both actions, so no
// reward can be earned and the screens have to show their error.
class AdvertsThatNeverLoad : public RewardedAdverts {
public:
    void initialise() override {}
    void load(const QString& /*unit*/) override {}
    bool isLoaded(const QString& /*unit*/) const override { return false; }
    void show(const QString& /*unit*/, Action /*onRewardEarned*/, Action /*onClosed*/) override {}
    bool isShowing() const override { return false; }
};

class Wheel : public CareerOnScreen {
protected:
    // Opening loans first gives the back action a screen to return to, which the first test checks
    // at its end.
    Wheel() { game.run("open loans\nopen investments\nwait 2"); }

    // The draw is replaced only during the tap, so the offset has to be drawn there and not later
    // in the spin.
    void spin(int offset) {
        const ScriptedDraws draws({offset});
        game.tap("@spin");
    }

    static std::size_t traitsInSquad() {
        std::size_t traits = 0;
        for (const auto& player : club().players) {
            traits += player->currentSkill.attributes.size();
        }
        return traits;
    }
};

TEST_F(Wheel, GoesOnFromWhereItStoppedAndPaysWhenThePointerRests) {
    GameManager::game().wheelOfFortuneManager->spinsLeft = 2;
    game.run("expect \"2 spins left\"\ntap \"Wheel of Fortune\"");
    spin(3);
    // Back is pressed while the wheel turns and must not close it. After 3 seconds the prize is
    // still unpaid; a quarter of a second later 30,000 has arrived.
    game.run("back\nwait 3");
    EXPECT_FALSE(game.canTap("Done") || game.canTap("@spin"));
    EXPECT_EQ(GameManager::bank().balance(), 500'000);
    game.wait(0.25);
    EXPECT_EQ(GameManager::bank().balance(), 530'000);

    spin(10);
    game.run("expect \"On No!\"\nexpect \"Spin Wheel (x 0)\"\nwait 1");
    EXPECT_FALSE(game.canTap("@spin"));
    // Offsets 3 and 10 add up to 13; at 30 degrees a step that makes 390, or 30 past a full turn.
    // A wheel that began again from zero would not stop here.
    EXPECT_EQ(std::fmod(Stage::get().canvas()->findChild<QQuickItem*>("wheel")->rotation(), 360), 30);
    game.run("back\nscene loans");
}

TEST_F(Wheel, APackMustBeGivenToAPlayer) {
    const std::size_t before = traitsInSquad();
    game.tap("Wheel of Fortune");
    spin(4);
    game.run("expect \"won a training pack\"\nback\nwait 0.1");
    game.galleryShot("overlay_wheel_of_fortune_pack");
    EXPECT_FALSE(game.canTap("Done"));
    // Neither back on the wheel nor back on the player list gets rid of the pack; only choosing a
    // player leads on to the investments.
    game.run("tap \"Apply to a player\"\nscene player_select\nback\ntap Select 1\nscene investments");
    EXPECT_EQ(traitsInSquad(), before + 1);
}

TEST_F(Wheel, APackThatNobodyCanUseDoesNotTrapThePlayer) {
    // Every player holds every trait, so the pack has no possible taker and Done must be offered,
    // unlike in the test above.
    for (const auto& player : GameManager::game().playerTeam()->players) {
        player->currentSkill.attributes = PlayerAttribute::getAllAttributes();
    }
    game.tap("Wheel of Fortune");
    spin(9);
    game.expect("already have");
    game.galleryShot("overlay_wheel_of_fortune_kept_pack");
    game.tap("Done");
}

TEST(RandomEvents, FollowAMatchAndSayWhenTheMoneyIsNotThere) {
    Playtest game;
    game.run("open main_menu\ndismiss");
    // Two rounds have to be played first, because no event is due earlier.
    playRound();
    playRound();
    const auto meet = [&game](int balance, const std::vector<int>& values) {
        GameManager::bank().setBalance(balance);
        // Cleared so that the next visit to the main menu runs the round-end checkpoints again
        // without another match.
        CheckpointManager::roundEndCheckpointsRun = false;
        const ScriptedDraws draws(values);
        Navigation::loadMainMenu();
        game.run("wait 0.1\nabsent Saving...");
    };
    const int reputation = GameManager::game().reputation();
    // The first 0 makes an event due, and the other draws choose it. With 600,000 in the bank a
    // club event costs 30,000.
    meet(600'000, {0, 0, 6});
    game.run("expect Cockroaches!\nexpect 30,000");
    game.galleryShot("overlay_coach_event");
    game.tap("Ignore it");
    EXPECT_EQ(GameManager::game().reputation(), reputation - 3);

    // The camp costs 10,000, one more than there is. Paying is refused with a message, and the
    // balance on screen stays at 9,999.
    meet(9'999, {0, 1, 0, 3});
    game.expect("training camp");
    game.galleryShot("overlay_player_event");
    game.run("tap \"I'll pay\"\nexpect \"nothing was paid\"\nwait 1.2");
    EXPECT_EQ(sight::texts().filter("9,999").size(), 1);
}

TEST(Adverts, TheMainMenuOffersThreeAfterAMatch) {
    Playtest game;
    game.run("open main_menu\ndismiss\nabsent \"Free coin\"");
    playRound();
    game.run("open main_menu\ntap \"3 stars\"\nabsent \"Having fun?\"\nwait 1");
    game.galleryShot("main_menu_advert_offer");
    // Each advert gets 6 seconds to finish before the next tap. After the third the offer is gone.
    game.run("tap Watch\nwait 6\ntap Watch\nwait 6\ntap Watch\nabsent \"Free coin\"");
    EXPECT_EQ(GameManager::game().coinManager->coins(), CoinManager::STARTING_COINS + 3);
    EXPECT_EQ(GameManager::game().numAdsWatched, 3);

    Device::get().adverts = std::make_unique<AdvertsThatNeverLoad>();
    // The three turns are used up, so one is given back; without it there would be no offer to
    // fail.
    RewardedVideoOffers::turnsAvailable = 1;
    game.run("open main_menu\nexpect \"No advert is available\"");
    game.galleryShot("main_menu_advert_error");
    game.run("open investments\nexpect \"No advert is available\"");
    game.galleryShot("investments_advert_error");
}

TEST(Challenges, AClaimPaysOnceAndTheNextDayBringsANewSet) {
    Playtest game;
    game.run("open challenges\nexpect \"New challenges in\"");
    auto& challenges = GameManager::game().dailyChallengeManager->currentChallenges;
    for (DailyChallenge& challenge : challenges) {
        challenge.isUnlocked = true;
        challenge.currentLevel = challenge.targetLevel;
    }
    // Leaves one challenge without progress and the next part of the way, 3 of 8, while the others
    // are complete and can be claimed.
    challenges[2].currentLevel = 0;
    challenges[3] = {.kind = ChallengeKind::WIN_MATCHES_BY_X_RUNS_Y_WICKETS,
                     .targetLevel = 8,
                     .runsToWinBy = 25,
                     .wicketsToWinBy = 3,
                     .rewardMoney = 50'000,
                     .rewardPoints = 100,
                     .currentLevel = 3,
                     .isUnlocked = true};
    game.run("open challenges\ntap Claim 2\nexpect Claimed\nwait 4");
    game.galleryShot("challenges_under_way");
    EXPECT_EQ(GameManager::game().points, 40);
    EXPECT_EQ(GameManager::bank().balance(), 520'000);
    // Only one claim button may be left after the payment, so asking for a second one fails.
    EXPECT_FALSE(game.canTap({"Claim", 2}));

    // Moving the date back by a day makes the set out of date. The open screen has to notice this
    // itself, as it isn't opened again.
    GameManager::game().lastDailyChallengeDateTime -= std::chrono::days(1);
    game.run("absent Claimed\nexpect \"to unlock\"");
}

TEST(DailyBonus, NothingIsOfferedWithoutATrustedTime) {
    // With an address that nobody answers, the game gets no time from the server, and every daily
    // offer has to stay shut.
    Playtest game({.serviceUrl = LoopbackServer::deadUrl()});
    game.run("open investments\ntap \"Daily Bonus\"\nexpect \"Could not reach\"");
    game.galleryShot("overlay_daily_bonus_error");
    EXPECT_FALSE(game.canTap("Day 1"));
    game.run("open challenges\nexpect \"Could not reach\"");
    game.galleryShot("challenges_error");
    game.run("open main_menu\nwait 2");
    EXPECT_FALSE(game.shows("Daily Rewards"));
}

} // namespace

} // namespace kivo
