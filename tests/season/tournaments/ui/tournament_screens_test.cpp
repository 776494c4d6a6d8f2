/*
 * Plays tournaments through the real screens, from joining to the claimed reward, with the clock
 * placed where each test needs it. The helpers move between the main menu, the list of tournaments
 * and a match, and they expect to start on the screen that the previous one left. Expected rewards
 * are read from the model before claiming and compared afterwards with the bank, the points and
 * the pop-up. Other tests start seconds before a midnight, so that a tournament opens or ends
 * while its screen is being watched.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/team/team.h"
#include "platform/engine/stage.h"
#include "playtest/loopback_server.h"
#include "playtest/playtest.h"
#include "season/tournaments/tournament.h"
#include "season/tournaments/tournament_manager.h"
#include "season/tournaments/tournament_round.h"
#include "shell/displays/change_popups.h"
#include "support/played_matches.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

// A new career on a device that has unlocked the tournaments, whose club outclasses every opponent.
void startUnbeatableCareer(Playtest& game) {
    game.runFile("journeys/steps/new_career.play");
    GameManager::randoShit->totalMatchesPlayed = 6;
    setSkills(*GameManager::game().playerTeam(), 300);
}

void openTournaments(Playtest& game) {
    game.run(R"(
        tap "Match Center"
        dismiss
        tap "View Tournaments"
        scene tournaments
    )");
}

// From the tournament's view to the main menu.
void playNextRound(Playtest& game) {
    // Injuries and absences left by earlier matches are cleared, so that the lineup screen can
    // always field the squad however many rounds are played.
    for (const auto& player : GameManager::game().playerTeam()->players) {
        player->injuryStatus = {};
        player->unavailableTimeLeft = 0;
    }
    game.run(R"(
        tap "Play"
        scene preview
        dismiss
        tap "Select Lineup"
        play-match
        tap "Next"
        scene attribute_growth
        dismiss
        tap "Next"
        scene main_menu
        dismiss
    )");
}

// The number that the qualification points pop-up shows, if one is up.
std::optional<int> qualificationPointsShown() {
    // The pop-up is recognised by its trophy picture, and the number by a property named shown. An
    // object without that property gives an invalid QVariant and is passed over.
    for (const ChangePopup* popup : Stage::get().canvas()->findChildren<ChangePopup*>()) {
        if (popup->picture == "icons/trophy") {
            for (const QObject* part : popup->findChildren<QObject*>()) {
                if (const QVariant shown = part->property("shown"); shown.isValid()) {
                    return shown.toInt();
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

TEST(Tournaments, ADailyOneIsPlayedOutAndPaysOnce) {
    Playtest game;
    startUnbeatableCareer(game);
    Game& career = GameManager::game();
    openTournaments(game);
    // The default clock stands just past noon on a Monday: the daily tournament has 11:59 left
    // until midnight, and Friday's begins 3 days and 11:59 later.
    game.run("expect \"Ends in 0d 11:59\"\nexpect \"Starts in 3d 11:59\"\nexpect 0/100");
    game.run("tap Join\nexpect \"Ends in\"");
    const auto tournament = career.tournamentManager->dailyTournament;
    // The end is asked for at the time the test began, so the loop stops because of the results
    // and not because midnight has passed.
    while (!tournament->hasEnded(PlaytestOptions().now)) {
        game.galleryShot("tournament_view_final");
        playNextRound(game);
        openTournaments(game);
        game.tap("@dailyTournament");
    }

    // Read before the claim, as the later checks compare the bank and the points with it.
    const TournamentReward reward = tournament->getTournamentRewardEarned();
    const int cash = career.bankBalance();
    game.run("expect \"Tournament ended\"\nexpect \"Your reward\"");
    game.galleryShot("tournament_view_ended");
    EXPECT_TRUE(sight::isReachable(*sight::find("Claim Rewards"))) << "it needs no scrolling";
    // Counted before the claim, to show below that neither pop-up adds this sound while the points
    // are counted up.
    const qsizetype bubbles = game.soundsPlayed.count("effects/bubble");
    game.run("tap \"Claim Rewards\"\nexpect \"Nothing left\"");
    EXPECT_FALSE(game.canTap("Claim Rewards"));
    // After the bank's pop-up the points count from the start of their own, which makes no sound.
    game.wait(2.5 + 0.3);
    EXPECT_GT(qualificationPointsShown().value_or(0), 0);
    EXPECT_LT(qualificationPointsShown().value_or(0), reward.qualificationPoints);
    game.wait(0.4);
    EXPECT_EQ(qualificationPointsShown(), reward.qualificationPoints);
    game.wait(0.9);
    EXPECT_TRUE(qualificationPointsShown());
    EXPECT_EQ(game.soundsPlayed.count("effects/bubble"), bubbles);
    EXPECT_GT(reward.money, 0);
    EXPECT_EQ(career.bankBalance(), cash + reward.money);
    EXPECT_EQ(career.tournamentManager->weekendQualificationPoints(), reward.qualificationPoints);

    game.wait(0.5);
    EXPECT_FALSE(qualificationPointsShown());

    // Once the reward is claimed, the list counts down to the next daily tournament, which cannot
    // be opened before it starts.
    game.run("tap Scorecard\nscene scorecard\nback\nback\ntap \"View Tournaments\"\nexpect \"Starts in 0d\"");
    EXPECT_FALSE(game.canTap("@dailyTournament"));
}

TEST(Tournaments, TheWeekendOneOpensOnFridayToThoseWhoQualify) {
    // Forty seconds before Friday 6 March 2026 begins, so the countdown runs out while the list is
    // open.
    Playtest game({.now = dateOf(2026, 3, 6) - std::chrono::seconds(40)});
    startUnbeatableCareer(game);
    TournamentManager& manager = *GameManager::game().tournamentManager;
    manager.setWeekendQualificationPoints(80);
    openTournaments(game);
    // The countdown has to disappear first, so that what keeps the player out afterwards is the 80
    // points of the 100 needed and not the date.
    game.run("expect \"Starts in 0d 0:0:\"\nabsent \"Starts in\"\nwait 3\nexpect 80/100");
    EXPECT_FALSE(game.canTap("@weekendTournament"));

    manager.setWeekendQualificationPoints(110);
    // With 110 points the tap enters and takes them all. The tournament lasts from Friday to
    // Monday, three days, so just after its start 2 days and 23 hours remain.
    game.run("tap @weekendTournament\nexpect \"Ends in 2d 23:\"");
    game.galleryShot("tournament_view_weekend");
    EXPECT_EQ(manager.weekendQualificationPoints(), 0);
}

TEST(Tournaments, AnOpenViewEndsWithItsTournament) {
    // Twenty seconds before midnight, so the joined tournament ends while its view is open and
    // without a match being played.
    Playtest game({.now = dateOf(2026, 3, 3) - std::chrono::seconds(20)});
    game.run("open tournaments\ntap Join\nexpect \"Ends in\"\nexpect \"Tournament ended\"\nabsent Play");
    // No round was played, so there is no reward to claim.
    EXPECT_FALSE(game.canTap("Claim Rewards"));
}

TEST(Tournaments, WithoutTheTrustedTimeNoneCanBeJoined) {
    // Nothing answers at this address, so the game cannot learn the trusted time and offers no
    // tournament to join.
    Playtest game({.serviceUrl = LoopbackServer::deadUrl()});
    game.run("open tournaments\nexpect \"Could not reach\"\nabsent Join");
    game.galleryShot("tournaments_offline");
}

} // namespace kivo
