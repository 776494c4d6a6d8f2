/*
 * Plays the running of a club through its screens, with scripts that tap, type and expect, and
 * compares what is shown with the state of the career behind them. Tests change that state
 * directly where playing up to it would take too long. Several restart the game midway, so that
 * what they check afterwards has come from the save.
 */
#include "club/finances/ui/finances_scene.h"
#include "club/stadium/ui/stadium_scene.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "core/team/stadium.h"
#include "playtest/career_on_screen.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "shell/screen/career_status.h"
#include "shell/theme/theme.h"
#include "support/played_matches.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

class RunningTheClub : public CareerOnScreen {
protected:
    // Each test starts from a new career, made by the same script.
    RunningTheClub() { game.runFile("journeys/steps/new_career.play"); }

    // The season's starting balance with every line of the finances screen.
    int sumOfTheAccounts() {
        // Leaves the finances screen open, so a caller that needs another screen has to open it
        // again.
        game.open("finances");
        const auto& scene = dynamic_cast<FinancesScene&>(*SceneBaseBehavior::current());
        int sum = career().bank->seasonStartingBalance;
        for (const QVariant& line : scene.incomeLines + scene.expenseLines) {
            // Expenses are added like income, so their lines must carry negative amounts.
            sum += line.value<AccountLine>().amount;
        }
        return sum;
    }

    // The number of fan icons in each stand, in the order of the model. The stadium must be the
    // current scene, since the blocks are read from it by name.
    static std::vector<int> fanIconsByStand() {
        const auto* blocks = SceneBaseBehavior::current()->property("blocks").value<QAbstractItemModel*>();
        std::vector<int> icons;
        for (const StadiumBlock& block : dynamic_cast<const ListModel<StadiumBlock>&>(*blocks).rows()) {
            icons.push_back(block.persons);
        }
        return icons;
    }
};

} // namespace

using testing::ElementsAre;

TEST_F(RunningTheClub, TheAccountsAddUpWhileALoanIsPaidOffMatchByMatch) {
    game.run("tap Finances\ntap Loans\ntap Apply\ntap Yes\nexpect \"20 Matches\"");
    for (int match = 1; match <= 20; ++match) {
        // Twenty matches may outlast a season. The new one brings its own starting balance, from
        // which the sum then has to work out.
        if (GameManager::currentSeason().getRoundsRemaining() == 0) {
            career().seasonManager->initNewSeason();
        }
        playRound();
        // Adds an expense of another kind after each match, so that the accounts hold more than
        // the loan and the match itself.
        career().bank->processReleasedPlayerExpenditure(700, {}, {});
        ASSERT_EQ(sumOfTheAccounts(), career().bankBalance()) << match;
        // Checked one match before the end, when a single instalment is left.
        if (match == 19) {
            game.run("open loans\nexpect BALANCE\nexpect \"1 Matches\"");
        }
    }
    game.run("open loans\nexpect \"LOAN OFFER\"\nopen finances_landing\nabsent Owed");
}

TEST_F(RunningTheClub, AnInstalmentPutsTheClubInTheRedUntilItIsToppedUp) {
    // So that no prize for the man of the match covers the instalment.
    setSkills(*career().playerTeam(), 1);
    // Takes the small loan, whose 210,000 over 20 matches makes the instalment of 10,500 expected
    // after the match.
    game.run("tap Finances\ntap Loans\ntap Apply\ntap Yes\nback\nback");
    // The two expansions use up most of the money, the loan included, so that the instalment can
    // push the balance below zero.
    game.run(R"(tap Stadium
        dismiss
        tap Expand
        tap Yes
        tap Expand
        tap Yes
        hold "Lower the price" 3
        back)");
    game.runFile("journeys/steps/league_match.play");
    game.expect(moneyText(-10'500));
    game.run("tap Next\nscene main_menu");
    restartAndContinue();
    // Read after the restart, so the debt itself must have been saved.
    EXPECT_EQ(career().bankBalance(), -7'000);

    game.run(R"(tap "Match Center"
        expect "deeply in the red"
        tap "Get money"
        tap "Follow us on Twitter"
        back
        dismiss
        tap "Match Center"
        scene match_center)");
    // The follow has paid 25,000 on top of -7,000.
    EXPECT_EQ(sumOfTheAccounts(), 18'000);
}

TEST_F(RunningTheClub, TheStandsFillInTurnAndTheLastEndsTheBuilding) {
    game.run("tap Stadium\ndismiss");
    EXPECT_THAT(fanIconsByStand(), ElementsAre(4, 0, 0, 0, 0, 0, 0, 0, 0, 0));

    career().setReputation(100);
    career().stadium->level = 9;
    career().bank->setBalance(1'000'000);
    // One step below the top, so this purchase is the last.
    game.run("back\ntap Stadium\ntap \"Build this stand\"\ntap Yes\nexpect 50,000\nexpect 34,164");
    // This fits 160 icons for 50,000 places, sixteen to a stand: 34,164 people make 109 icons,
    // which is six full stands and 13 in the seventh.
    EXPECT_THAT(fanIconsByStand(), ElementsAre(16, 16, 16, 16, 16, 16, 13, 0, 0, 0));
    EXPECT_FALSE(game.canTap("Expand") || game.canTap("Build this stand"));
    game.wait(7);
    game.galleryShot("stadium_full");
}

TEST_F(RunningTheClub, ABoughtPitchIsStillThereAfterARestart) {
    career().coinManager->setCoins(20);
    game.run(R"(tap Stadium
        dismiss
        tap Pitch
        expect "Unlocks in Division 5"
        tap "Unlock it now"
        tap Yes
        expect "Current pitch"
        tap @right
        expect "Spin friendly conditions"
        absent "Current pitch")");
    game.galleryShot("stadium_pitch");
    game.run("tap \"Lay this pitch\"\ntap Yes\nexpect \"Current pitch\"\nback");
    restartAndContinue();
    game.run("tap Stadium\ntap Pitch\nexpect \"Cracked and uneven\"\nexpect \"Current pitch\"");
    // Unlocking and laying have together cost the 20 coins and 50,000 of the starting 500,000.
    EXPECT_EQ(career().bankBalance(), 450'000);
    EXPECT_EQ(career().coinManager->coins(), 0);
}

TEST_F(RunningTheClub, AnUnlockedCoachAndANewColourAreStillThereAfterARestart) {
    career().coinManager->setCoins(20);
    // The drags go to the ends of the picker: hue to red, shade to the strongest, opacity to the
    // lowest.
    game.run(R"(tap "My Club"
        dismiss
        tap "Edit colour"
        drag @hue -200 0
        drag @shades 200 -200
                drag @opacity -200 0
        tap Select
        tap "Change coach"
        tap "Maya Thornleigh"
        tap "Pick Coach"
        tap Yes
        expect "lots of extra coins"
        back
        expect "+10 Coins"
        back)");
    restartAndContinue();
    // The alpha comes first in this form: 99 is 153 of 255, or 60 percent, and the picker goes no
    // lower.
    EXPECT_EQ(toQColor(career().playerTeam()->color).name(QColor::HexArgb), "#99ff0000") << "as faint as it can be";
    EXPECT_EQ(career().coach, Coach::BIG_COINS_COACH);

    game.tap("My Club");
    // Neither choice has to be confirmed with Yes as the first one was, so a coach once unlocked
    // can be left and taken back.
    for (const Coach& coach : {Coach::CASH_COACH, Coach::BIG_COINS_COACH}) {
        game.tap("Change coach");
        game.tap(qs(coach.name));
        game.run("tap \"Pick Coach\"\nscene club");
        EXPECT_EQ(career().coach, coach);
    }

    // Set directly, and the screen opened afterwards: a career with this coach has to keep him.
    career().coach = Coach::LEGACY_CASH_COACH;
    game.open("club");
    EXPECT_FALSE(game.canTap("Change coach"));
}

TEST_F(RunningTheClub, TheClubMayGoWithoutAName) {
    game.run("tap \"My Club\"\ndismiss\ntap \"Edit club name\"\ntype \"club name\" \"\"\ntap Save");
    EXPECT_EQ(career().playerTeam()->name, "");
    // The empty name must not keep the editor from being opened again.
    game.run("tap \"Edit club name\"\ntype \"club name\" \"Harbour Kings\"\ntap Save\nexpect \"Harbour Kings\"");
}

TEST_F(RunningTheClub, MoneyIsShownInTheCareersCurrency) {
    // With the starting 500,000 this makes the 123,956,789 expected below, long enough to show how
    // each currency groups its digits.
    career().bank->processPrizeMoneyIncome(123'456'789);
    career().stadium->level = 7;
    career().setReputation(100);
    // A screen and an amount that it must show. The -10,400 is the big loan's instalment, 520,000
    // over 50 matches, and 3,500,000 belongs to the stadium level set above.
    const std::pair<QString, int> amounts[]{
        {"finances", 123'956'789}, {"loans", -10'400}, {"investments", 123'956'789},      {"merchandise", 25'000},
        {"stadium", 3'500'000},    {"sponsors", 0},    {"finances_landing", 123'956'789}, {"tournaments", 1'000'000}};
    for (const CurrencyType& currency : CurrencyType::getCurrencyTypes()) {
        career().currencyType = currency;
        for (const auto& [screen, amount] : amounts) {
            game.open(screen);
            game.dismiss();
            game.expect(moneyText(amount));
            game.galleryShot(screen + "_" + qs(currency.type));
        }
    }
}

TEST(CoachPicker, ChoosesTheNextCareersCoachWhileThereIsNone) {
    Playtest game;
    game.run("scene start_menu_vantrell\ndismiss");
    // The picker is laid over the start menu, which is the scene again once a coach is picked.
    Scene::loadAdditive(Scene::PICK_COACH);
    game.run("tap \"Walter Pennywick\"");
    // The coach who had to be confirmed with Yes in the career above cannot be chosen here.
    EXPECT_FALSE(game.canTap("Maya Thornleigh"));
    game.run("tap \"Pick Coach\"\nscene start_menu_vantrell");
    // With no career to hold it, the choice is kept in the game manager.
    EXPECT_EQ(GameManager::selectedCoach, Coach::CASH_COACH);
}

} // namespace kivo
