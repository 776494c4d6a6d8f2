/*
 * Opens the overlays from code on top of a test scene and checks who answers, how often and when.
 * Callbacks made by note write their word into one list, so its content gives both the choice and
 * the order. The constructor moves on to the second scene, so that a back key wrongly passed
 * through an overlay would show as a change of screen.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "playtest/playtest.h"
#include "shell/overlays/full_screen_overlay.h"
#include "shell/overlays/player_chat_overlay.h"
#include "shell/overlays/purchase_overlays.h"
#include "shell/test_scene.h"

#include <gmock/gmock.h>

namespace kivo {
namespace {

class Overlays : public testing::Test {
protected:
    Overlays() {
        TestScene::open(game);
        game.run("tap Next\ndismiss");
    }

    Action note(const char* what) {
        // Keeps the pointer and not a copy of the text, so the words have to live until the
        // callback runs, as string literals do.
        return [this, what] { answers.emplace_back(what); };
    }

    Playtest game;
    std::vector<std::string> answers;
};

// Stands in for real work: it waits first and fails only afterwards, so a failure reaches the
// overlay while it is already up.
Task<> job(double duration, bool fails) {
    co_await seconds(duration);
    if (fails) {
        throw std::runtime_error("the disk is full");
    }
}

} // namespace

using testing::ElementsAre;

TEST_F(Overlays, TheNewestTakesTheTapsAndEachAnswersOnce) {
    AlertOverlay::load("Alert", "Lowest", note("alert"));
    NoticeOverlay::load("Notice", "Middle", note("notice"), "Fine");
    YesNoOverlay& question = YesNoOverlay::load("Question", "Top", note("yes"), note("no"));
    // The back key neither leaves the scene nor answers the question: the first word noted below
    // is the yes.
    game.back();
    EXPECT_TRUE(game.isOn("second"));

    question.onClickYes();
    // Comes after the yes and is ignored, so no second answer is noted.
    question.onClickNo();
    game.galleryShot("overlay_notice");
    game.run("tap Fine\ntap OK\nabsent Lowest");
    EXPECT_THAT(answers, ElementsAre("yes", "notice", "alert"));
}

TEST_F(Overlays, CoinsAreTakenOnlyWhenThereAreEnough) {
    // The career holds 15 coins. A price of 16 is refused without running the callback, and 15 is
    // paid and leaves 0.
    PurchaseWithCoinsOverlay::load("Buy", "", 16, note("too dear"));
    game.run("tap Yes\nexpect \"Not Enough Coins!\"\ntap Cancel");
    PurchaseWithCoinsOverlay::load("Buy", "", 15, note("bought"));
    game.galleryShot("overlay_purchase_with_coins");
    game.tap("Yes");
    EXPECT_THAT(answers, ElementsAre("bought"));
    EXPECT_EQ(GameManager::game().coinManager->coins(), 0);

    // The sound comes with the pop-up that follows the payment and not with the tap, so some time
    // has to pass.
    game.wait(0.7);
    EXPECT_EQ(game.soundsPlayed.last(), "effects/bubble");

    PurchaseWithCashOverlay::load("Build", "", 25'000, note("built"), note("declined"));
    game.galleryShot("overlay_purchase_with_cash");
    game.run("expect $25,000\ntap No");
    EXPECT_EQ(answers.back(), "declined");
}

TEST_F(Overlays, AJobHoldsTheScreenUntilItsTimeIsUp) {
    // The job itself is over at once, yet the overlay stays for between 1.3 and 1.4 seconds, and
    // the back key does not shorten that.
    FullScreenOverlay::load("Creating Teams...", job(0, false), note("created"));
    game.back();
    game.wait(1.3);
    EXPECT_THAT(answers, ElementsAre());
    game.wait(0.1);
    EXPECT_THAT(answers, ElementsAre("created"));
    EXPECT_TRUE(game.isOn("second"));

    FullScreenOverlay::loadAsync("Saving...", job(2, false), note("saved"), note("failed"));
    // The job takes 2 seconds, but the overlay is still there at 2.4 and the callback has run by
    // 2.6.
    game.wait(2.4);
    EXPECT_TRUE(game.shows("Saving..."));
    game.wait(0.2);
    // The exception selects the second callback, and the first is not run as well.
    FullScreenOverlay::loadAsync("Saving...", job(0, true), note("saved"), note("failed"));
    game.dismiss();
    EXPECT_THAT(answers, ElementsAre("created", "saved", "failed"));
}

TEST_F(Overlays, APlayersWordsAreTypedOutBesideHisWholeCard) {
    const auto& player = GameManager::game().playerTeam()->players.front();
    // The injury and the tiredness are given before the overlay opens, so that the card beside the
    // words has both to show.
    player->injuryStatus = {.injuryDuration = 2, .injury = "Ankle sprain"};
    player->currentSkill.addAttributeIfAbsent(MentalAttribute::TIRED);
    PlayerChatOverlay::load(player, "Howzat!");
    // The text is incomplete after 0.3 seconds and whole after 0.5.
    game.wait(0.3);
    EXPECT_FALSE(game.shows("Howzat!"));
    game.wait(0.2);
    EXPECT_TRUE(game.shows("Howzat!"));
    // Three sounds go with seven characters, so not every letter makes one.
    EXPECT_EQ(game.soundsPlayed.count("effects/type"), 3);
    game.run("expect \"Ankle sprain\"\nexpect Tired");
    game.galleryShot("overlay_player_chat");
}

} // namespace kivo
