#include "playtest/playtest.h"
#include "shell/test_scene.h"

#include <gmock/gmock.h>

namespace kivo {

using testing::ElementsAre;

TEST(Controls, EachReportsWhatThePlayerChose) {
    Playtest game;
    const TestScene& scene = TestScene::open(game);
    game.run(R"(
        expect "$500,000"
        expect "-$1,500"
        expect "41%"
        expect "62%"
        tap "Overall"
        tap "Bowling"
        absent "Overall"
        tap "More level"
        tap "Stop on wickets"
        tap "Fast"
        tap "Row 31"
        tap "Options"
        absent "Stop on wickets"
    )");
    EXPECT_THAT(scene.reports, ElementsAre("level 8", "on true", "speed 1", "Row 31"));
    EXPECT_FALSE(game.canTap("More level"));
    EXPECT_FALSE(game.canTap("This Week"));
}

TEST(Controls, TheNameEditorKeepsOnlyWhatIsSaved) {
    Playtest game;
    TestScene::open(game);
    game.run(R"(
        tap "Edit club name"
        type "club name" "Lions"
        tap "Cancel"
        expect "Tigers"
        # The back key cancels too, and the screen stays.
        tap "Edit club name"
        type "club name" "Lions"
        back
        expect "Tigers"
        tap "Edit club name"
        type "club name" "ঢাকা Lions"
        tap "Save"
        expect "ঢাকা Lions"
        absent "Tigers"
    )");
}

TEST(Controls, AHeldButtonRepeatsEverFaster) {
    for (const auto& [duration, calls] : {std::pair{0.0, 1}, {0.85, 5}, {1.45, 11}, {1.9, 21}}) {
        Playtest game;
        const TestScene& scene = TestScene::open(game);
        game.hold("Raise", duration);
        EXPECT_NEAR(scene.reports.count("held"), calls, duration > 1.5 ? 2 : 0) << duration;
        EXPECT_EQ(scene.reports.last(), "released");
    }
}

TEST(Controls, ASpinTurnsOnceInTenSecondsEitherWayAndNeverStops) {
    Playtest game;
    const TestScene& scene = TestScene::open(game);
    const auto angleOf = [&](const char* name) { return scene.findChild<QQuickItem*>(name)->rotation(); };
    const qreal start = angleOf("clockwise");
    game.wait(12.5);
    EXPECT_NEAR(angleOf("clockwise"), start + 90, 2);
    EXPECT_NEAR(angleOf("anticlockwise"), -start - 90, 2);
}

TEST(Controls, AListComesBackToWhereItWasLeft) {
    Playtest game;
    TestScene::open(game);
    game.run(R"(
        tap "Row 31"
        tap "Next"
        dismiss
        back
        scene first
    )");
    game.frame();
    QQuickItem& list = *sight::find("@rows");
    EXPECT_TRUE(list.contains(list.mapFromScene(sight::centreOf(*sight::find("Row 31")))));
}

} // namespace kivo
