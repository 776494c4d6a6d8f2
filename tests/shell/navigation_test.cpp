/*
 * Checks how the game moves between screens, on two plain test scenes: going forward and back, the
 * help on a first visit, the music of each screen and what happens when something fails. The
 * game's log, its current music and the list of sounds played serve as evidence. A logged error
 * surfaces in the playtest as a PlaytestFailure, so the tests that provoke one expect the throw
 * and then check that the game is still usable.
 */
#include "core/career/game_manager.h"
#include "playtest/playtest.h"
#include "shell/sound/sounds.h"
#include "shell/test_scene.h"

#include <gmock/gmock.h>

namespace kivo {

using testing::ElementsAre;

TEST(Navigation, TheRegistryNamesEachScreenOnce) {
    // Has to be changed along with the registry whenever a screen is added or removed.
    EXPECT_EQ(Scene::getAllScenes().size(), 58U);
    for (const Scene* scene : Scene::getAllScenes()) {
        // Compares addresses, so two screens sharing a name would fail: the lookup can give only
        // one of them.
        EXPECT_EQ(&Scene::parseScene(scene->name), scene);
    }
    EXPECT_ANY_THROW(Scene::parseScene("nowhere"));
}

TEST(Navigation, BackUndoesAPushAndHelpOpensOnlyOnTheFirstVisit) {
    Playtest game;
    TestScene::open(game);
    // The second tap on Next happens on the screen that it leads to. A single back still returns
    // to the first, where the assistant's button opens the help on request.
    game.run(R"(
        tap "Next"
        scene second
        expect "Try <b>everything</b>."
        dismiss
        # Pushing the current screen again adds nothing to the way back.
        tap "Next"
        absent "everything"
        back
        scene first
        tap @assistant
        expect "everything"
    )");
    // Nothing is left to go back to, so the ignored push did not leave an entry either.
    EXPECT_EQ(Scene::getSceneStackString(), "");
}

TEST(Navigation, BackWithNowhereToGoIsLoggedAndChangesNothing) {
    Playtest game;
    TestScene::open(game);
    EXPECT_THROW(game.back(), PlaytestFailure);
    EXPECT_TRUE(game.logLines.contains("Current Scene: first"));
    EXPECT_TRUE(game.isOn("first"));
}

TEST(Navigation, AFailingHandlerEndsOnlyItself) {
    Playtest game;
    const TestScene& scene = TestScene::open(game);
    EXPECT_THROW(game.tap("Fail"), PlaytestFailure);
    EXPECT_TRUE(game.logLines.contains("Uncaught exception: the handler failed"));
    // The same scene still handles input after the exception, and its only report is this one.
    game.tap("All Time");
    EXPECT_THAT(scene.reports, ElementsAre("tab 1"));
}

TEST(Navigation, MusicFollowsTheScreenAndTheSoundSwitch) {
    Playtest game;
    EXPECT_EQ(game.music, "music/menu");
    TestScene::open(game);
    game.tap("Next");
    EXPECT_EQ(game.music, "music/crowd");
    EXPECT_THAT(game.soundsPlayed, ElementsAre("effects/button_click"));

    // The switch is turned in code and not through the settings, so the music is told to catch up
    // by hand.
    GameManager::setSoundEnabled(false);
    BackgroundMusic::update();
    game.dismiss();
    EXPECT_EQ(game.music, "");
    // The click from before is still the only sound, so closing the help with sound off played
    // nothing.
    EXPECT_EQ(game.soundsPlayed.size(), 1);

    game.restart();
    // The switch is remembered across a restart.
    EXPECT_EQ(game.music, "");
}

} // namespace kivo
