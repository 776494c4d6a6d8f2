/*
 * Checks the shared controls on a small test scene and, for rounded rectangles, on the pixels that
 * are drawn. Scripts tap and hold the controls, and the scene collects in its reports what they
 * answered, in order. Animated controls are read at chosen moments after they are set, so the
 * waits are part of what is tested. The last test builds its own QML over the canvas and scans the
 * picture line by line.
 */
#include "platform/engine/stage.h"
#include "playtest/playtest.h"
#include "shell/test_scene.h"

#include <QQmlComponent>
#include <gmock/gmock.h>

#include <memory>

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
    // The exact list also shows that opening the options and choosing a tab reported nothing here.
    EXPECT_THAT(scene.reports, ElementsAre("level 8", "on true", "speed 1", "Row 31"));
    EXPECT_FALSE(game.canTap("More level"));
    EXPECT_FALSE(game.canTap("This Week"));
}

// A ring, or a slider unless it is told otherwise, counts from its start again when it is set again, as it did at
// first.
TEST(Controls, ASliderSetAgainCountsFromItsStart) {
    Playtest game;
    const TestScene& scene = TestScene::open(game);
    // Lets the first count finish, so that the numbers read below are settled ones.
    game.wait(2);
    // What each shows, from the ring's fill or the slider's number.
    const auto shown = [&](const char* name) {
        for (const QObject* part : scene.findChild<QObject*>(name)->findChildren<QObject*>()) {
            if (const QVariant sweep = part->property("sweep"); sweep.isValid()) {
                // A full ring sweeps 360 degrees, so 3.6 degrees stand for one percent: 37 is
                // drawn as 133.2 degrees.
                return qRound(sweep.toDouble() / 3.6);
            }
            // The first text that is a percentage or a positive number counts. "41%" loses its
            // sign and gives 41, while "73" is read as it is.
            if (const QString text = part->property("text").toString(); text.endsWith('%') || text.toInt() > 0) {
                return text.chopped(text.endsWith('%') ? 1 : 0).toInt();
            }
        }
        // No case expects -1, so a control that shows no number fails the comparison.
        return -1;
    };
    struct Case {
        const char* name;
        int before;
        int after;
        bool restarts;
    };
    // The percent case is the slider that is told not to start over, so it moves on from the 41 it
    // already shows.
    for (const auto& [name, before, after, restarts] :
         {Case{"ring", 37, 60, true}, Case{"slider", 73, 80, true}, Case{"percent", 41, 50, false}}) {
        EXPECT_EQ(shown(name), before) << name;
        scene.findChild<QObject*>(name)->setProperty("value", after);
        game.wait(0.1);
        // A tenth of a second after the change, a control that restarts is still below its old
        // value: the ring on its way to 60 shows less than 37. One that carries on is never below
        // it.
        EXPECT_EQ(shown(name) < before, restarts) << name << " shows " << shown(name);
        game.wait(1.5);
        EXPECT_EQ(shown(name), after) << name;
    }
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
    // A plain tap counts once. Between 0.85 and 1.45 seconds 6 calls are added, about one in 0.1
    // seconds, and by 1.9 seconds 10 more, about one in 0.045.
    for (const auto& [duration, calls] : {std::pair{0.0, 1}, {0.85, 5}, {1.45, 11}, {1.9, 21}}) {
        Playtest game;
        const TestScene& scene = TestScene::open(game);
        game.hold("Raise", duration);
        // At the fastest rate a frame more or less changes the count, so the longest hold may be
        // off by 2, while the shorter ones have to match exactly.
        EXPECT_NEAR(scene.reports.count("held"), calls, duration > 1.5 ? 2 : 0) << duration;
        EXPECT_EQ(scene.reports.last(), "released");
    }
}

TEST(Controls, ASpinTurnsOnceInTenSecondsEitherWayAndNeverStops) {
    Playtest game;
    const TestScene& scene = TestScene::open(game);
    const auto angleOf = [&](const char* name) { return scene.findChild<QQuickItem*>(name)->rotation(); };
    const qreal start = angleOf("clockwise");
    // At 36 degrees a second, 12.5 seconds make 450 degrees, which is one full turn and 90 more.
    // The angle starts over after a full turn, so the expected change is 90.
    game.wait(12.5);
    EXPECT_NEAR(angleOf("clockwise"), start + 90, 2);
    // The other spin mirrors the first, in its starting angle as well as in its direction.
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
    // The row's centre is brought into the list's own coordinates, so a list that came back
    // scrolled to its top would not pass.
    EXPECT_TRUE(list.contains(list.mapFromScene(sight::centreOf(*sight::find("Row 31")))));
}

// Where a unit of the column is no whole number of pixels, a rounded rectangle is still one piece: no line across it is
// broken by a gap between a corner and an edge, or brightened where they overlap.
TEST(Controls, ARoundedRectangleIsWholeAtEveryScale) {
    for (const QSize size : {QSize(320, 568), QSize(430, 932), QSize(640, 1280)}) {
        Playtest game({.size = size});
        QQmlComponent component(&Stage::get().engine());
        // The 42 boxes stand in 6 rows of 7. Their positions and sizes grow by fractions of a
        // unit, so that their edges fall differently on the pixels. The colour is half transparent
        // on black: where two parts overlap, red rises from about 128 to about 191, and where they
        // leave a gap it falls towards 0.
        component.setData(R"(
            import QtQuick
            import Kivo.Controls

            Rectangle {
                color: "black"

                Repeater {
                    model: 42

                    RoundedRectangle {
                        required property int index

                        x: 4 + index % 7 * 50 + index * 0.13
                        y: 4 + Math.floor(index / 7) * 56 + index * 0.07
                        width: 36 + index * 0.11
                        height: 40 + index * 0.17
                        color: "#80ff8000"
                        radius: 6 + index % 7
                    }
                }
            }
        )",
                          {});
        // The created item belongs to the caller. setParentItem only places it in the scene, so
        // the pointer still has to delete it, before the component and the game go.
        const std::unique_ptr<QQuickItem> boxes(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(boxes) << component.errorString().toStdString();
        boxes->setParentItem(Stage::get().canvas());
        boxes->setSize(Stage::get().canvas()->size());
        // The black background lies above the screen, so that any red in the picture comes from
        // the boxes.
        boxes->setZ(100);
        const QImage picture = game.picture();

        int brokenLines = 0;
        // Follows one line of pixels and counts it as broken at most once, for being too bright or
        // for having a gap. The step is one pixel to the right or down.
        const auto check = [&](QPoint start, QPoint step, int length, int brightest) {
            int first = -1;
            int last = -1;
            int count = 0;
            for (int at = 0; at < length; ++at) {
                const QColor pixel = picture.pixelColor(start + at * step);
                // Two levels are allowed for rounding in the blending.
                if (pixel.red() > brightest + 2) {
                    ++brokenLines;
                    return;
                }
                if (pixel.red() > 0) {
                    first = first < 0 ? at : first;
                    last = at;
                    ++count;
                }
            }
            // Lit pixels have to be consecutive. Lit from 3 to 10 with 7 missing, the span is 8
            // but the count is 7, so the line is broken. A line with nothing lit passes.
            brokenLines += count > 0 && last - first + 1 != count ? 1 : 0;
        };
        for (const QQuickItem* box : boxes->childItems()) {
            // The Repeater is itself among the children but has no width and draws nothing.
            if (box->width() == 0) {
                continue;
            }
            // Rounded outwards to whole pixels and widened by one, so that the soft edges are
            // scanned too.
            const QRect drawn = box->mapRectToScene(box->boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
            // The middle of a box has no edge or corner near it, so its red is the measure for the
            // other pixels.
            const int brightest = picture.pixelColor(drawn.center()).red();
            for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
                check({drawn.left(), y}, {1, 0}, drawn.width(), brightest);
            }
            for (int x = drawn.left(); x <= drawn.right(); ++x) {
                check({x, drawn.top()}, {0, 1}, drawn.height(), brightest);
            }
        }
        EXPECT_EQ(brokenLines, 0) << size.width() << "x" << size.height();
    }
}

} // namespace kivo
