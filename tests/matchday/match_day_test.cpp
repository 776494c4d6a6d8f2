/*
 * Plays through the screens around a match as a user would, by tapping, going back and checking
 * what is shown, and compares the result with the career's own state. The scripts given to run()
 * hold one command per line and are carried out in order, so each starts from the screen the last
 * one left. Tests change the career directly to reach a situation quickly, then let the screens
 * react to it.
 */
#include "club/finances/loan_manager.h"
#include "club/sponsors/sponsoring.h"
#include "club/training/training.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "matchday/report/attribute_growth_scene.h"
#include "matchday/watched_match.h"
#include "platform/text.h"
#include "season/career_fixture.h"
#include "shell/screen/career_status.h"

namespace kivo {

using MatchDay = WatchedMatch;

TEST_F(MatchDay, TheLineupScreenRefusesAnUnfitEleven) {
    game.run("tap @playLeague\ntap \"Select Lineup\"");
    // The title also names the screenshot, as in overlay_unavailable_player. OK closes the message
    // so that the next attempt starts from the lineup again.
    const auto expectRefusal = [&](const char* title) {
        game.tap("Start Match");
        EXPECT_TRUE(game.shows(title)) << title;
        game.galleryShot("overlay_" + QString(title).toLower().replace(' ', '_'));
        game.tap("OK");
    };
    Player& player = *club().players[0];
    player.unavailableTimeLeft = 1;
    expectRefusal("Unavailable Player");
    // The same player is still unavailable; the contract is reported because it ranks higher.
    player.currentContract->yearContractExpiring = 2000;
    expectRefusal("Expired Contract");
    player.injuryStatus.injuryDuration = 1;
    expectRefusal("Injured Player");
    club().players.resize(10);
    expectRefusal("Not Enough Players");

    // With nobody to choose from, the automatic plan must leave all twenty overs open, and the
    // prediction rests at its lowest value.
    club().players.clear();
    game.run(R"(
        tap "Bowling Plan"
        tap "Auto Select"
        expect "0 / 20"
        back
        expect "11 more players needed"
        back
        expect "10%"
    )");
}

TEST_F(MatchDay, ARelegationIsAnnouncedAboveTheFootOfTheTable) {
    climbToFirstDivision();
    finishSeasonInPlace(8);
    game.run("open end_season\nexpect \"Relegated to Division 2\"");
    game.galleryShot("end_season_relegation");
    // The table shown here starts at sixth place, so the user's eighth is in view and fifth is
    // not.
    game.run("tap Continue\nexpect \"6. \"\nabsent \"5. \"");
    game.expect("8. " + qs(club().name));
}

TEST_F(MatchDay, ALostTossStartsTheMatchByItself) {
    game.run("tap @playLeague\ntap \"Select Lineup\"\ntap \"Start Match\"");
    // The first draw lands the coin on tails against the user's call, and the second settles who
    // bats. It is set up after the screens leading to the toss, so that they cannot use up its
    // draws.
    const ScriptedDraws tailsThenBowl({1, 1});
    // Going back during the toss must not interrupt it, and nothing is tapped between the result
    // and the bowling view.
    game.run(R"(
        tap "Heads"
        back
        expect "TAAAILS! You lost the toss!"
        expect "You are bowling first"
        scene bowling_view
        expect "FIRST INNINGS"
        play-match
    )");
    EXPECT_FALSE(MatchController::current().scorecard->teamBattingFirst->isUserTeam());
}

TEST_F(MatchDay, ASeasonIsPlayedToItsEndAndEveryReportMatchesTheBank) {
    Game& career = GameManager::game();
    // The loan, the sponsor and the training slot are set up so that the reports cover more than
    // the match itself.
    career.loanManager->processLoanApplication(LoanType::SMALL);
    career.sponsoring->signSponsor(SponsorSlotEnum::SLOT_1, career.sponsoring->availablePrimarySponsors.at(0));
    career.training->playersBeingTrained[0] = PlayerTrainingSlot{.player = club().players[0]};
    setSkills(club(), 90);
    // The same eleven has to be fit for every round, or the lineup screen would refuse to start.
    GameManager::disableInjuries = true;
    const Season& season = *career.currentSeason();
    while (!season.isEndOfSeason()) {
        // Taken before the match, so that the difference covers everything the round paid or cost.
        const int before = career.bankBalance();
        game.run(
            "open match_center\ntap @playLeague\ntap \"Select Lineup\"\nplay-match\ntap Next\nscene attribute_growth");
        // The cast to a reference throws if another scene is on top, so a wrong screen cannot pass
        // unnoticed.
        EXPECT_EQ(dynamic_cast<AttributeGrowthScene&>(*SceneBaseBehavior::current()).total,
                  career.bankBalance() - before);
        game.expect(moneyText(career.bankBalance() - before));
        if (career.training->playersBeingTrained[0]->trainingGainFromLastSession > 0) {
            game.expect("consistency");
            game.galleryShot("attribute_growth_news");
        }
    }
    // The pop-up of the prize counts up from here.
    const QString withoutPrize = moneyText(career.bankBalance());
    // Worked out before the end of the season is opened, while the prize for first place is still
    // unpaid.
    const int withPrize = career.bankBalance() + season.division->getWinningsForPosition(1);
    game.run("tap Next\nexpect \"Promoted to Division 5\"");
    game.galleryShot("end_season_promotion");
    game.run("tap Continue\nexpect \"runs scored\"\nexpect \"wickets taken\"");
    game.expect(withoutPrize);
    // Gives the total time to finish counting up before the picture is taken.
    game.wait(8);
    game.galleryShot("end_season");

    // The match centre leads back here, and the prize is neither paid nor shown again.
    game.run("open match_center\ntap \"Finish Season\"\ntap Continue\nexpect \"Total Cash\"");
    EXPECT_EQ(career.bankBalance(), withPrize);
    // Watches for up to six seconds, because a second count would begin at the sum without the
    // prize.
    EXPECT_FALSE(game.waitUntil([&] { return game.shows(withoutPrize); }, 6));
    game.run("wait 1\ntap \"End Season\"\nexpect \"Starting New Season...\"\nscene main_menu");
    EXPECT_EQ(career.currentYear(), season.year + 1);
    EXPECT_EQ(career.currentSeason()->division->divisonNumber, 5);
}

TEST_F(MatchDay, BeatingTheLegendsPaysOnceAndTheNextSideWaitsItsTurn) {
    EXPECT_FALSE(game.shows("Legends"));
    // The Legends are hidden at the start of a career and appear once this count is raised.
    GameManager::randoShit->totalMatchesPlayed = 8;
    setSkills(club(), 300);
    // The text stops before the seconds, which run on while the screen is open.
    game.run("open match_center\nexpect \"Next match in 2d 11:59:\"");
    game.galleryShot("match_center_legends");
    game.run("tap @playLegends\nexpect \"Win prediction\"");
    game.galleryShot("preview_legends");
    game.run(R"(
        tap "Select Lineup"
        play-match
        tap "Next"
        scene attribute_growth
        tap "Next"
        scene main_menu
        dismiss
        tap "Match Center"
        expect "Round 1 of"
        expect "Claim Rewards"
    )");
    game.galleryShot("match_center_legends_won");
    const CoinManager& purse = *GameManager::game().coinManager;
    const int coins = purse.coins();
    // Claiming starts a new wait of just under two and a half days, and until it ends the next
    // side cannot be played.
    game.run("tap \"Claim Rewards\"\nexpect \"Available in 2d 11:\"");
    EXPECT_EQ(purse.coins(), coins + 50);
    EXPECT_FALSE(game.canTap("@playLegends"));
}

} // namespace kivo
