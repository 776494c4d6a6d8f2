/*
 * Uses the game at random to reach states that no written script would. Each step rolls for one
 * action, and the log is then searched for failed saves; at regular intervals walkHome() must find
 * the main menu again. All choices are drawn from rng, so a run can be repeated from the same
 * seed.
 */
#include "playtest/monkey.h"

#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "foundation/random.h"
#include "match/controller/match_controller.h"
#include "platform/text.h"
#include "playtest/match_player.h"
#include "playtest/playtest.h"

#include <array>

namespace kivo {
namespace {

// Among these are blanks, markup, a non-Latin script with an emoji, and a very wide word. The
// placeholders would change if a typed text were ever used as a format.
constexpr std::array TEXTS{"",
                           " ",
                           "A",
                           "me@example.org",
                           "<img src=x>",
                           "%1 {0} %s",
                           "ঢাকা টাইগার্স 🏏",
                           "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

constexpr int STEPS_BETWEEN_WALKS_HOME = 400;
constexpr int LONGEST_WALK_HOME = 400;

int draw(qsizetype count) {
    // Callers use the result as an index, so it has to stay below the count, and the count must
    // not be zero.
    return rng::range(0, static_cast<int>(count));
}

// Left to pure chance it would never get as far as a match, so it often keeps to the buttons that lead on.
QList<QQuickItem*> controlsToChooseFrom() {
    static const QStringList leadingOn{"next", "yes", "acknowledge", "playLeague", "playLegends"};
    const QList<QQuickItem*> all = sight::controls();
    QList<QQuickItem*> leading = all;
    leading.removeIf([](const QQuickItem* control) { return !leadingOn.contains(control->objectName()); });
    // When leading buttons exist, 35 draws in 100 keep to them. The other draws take from all
    // controls, the leading ones included.
    return !leading.isEmpty() && draw(100) < 35 ? leading : all;
}

void useAnyControl(Playtest& game, bool drags) {
    const QList<QQuickItem*> controls = controlsToChooseFrom();
    if (controls.isEmpty()) {
        game.wait(0.5);
        return;
    }
    QQuickItem& control = *controls[draw(controls.size())];
    // Asked before the tap, because the tap may destroy the control.
    const bool takesText = control.inherits("QQuickTextInput") || control.inherits("QQuickTextEdit");
    sight::scrollIntoView(control);
    if (drags) {
        game.dragFrom(sight::centreOf(control), QPoint{draw(300) - 150, draw(400) - 200});
        return;
    }
    game.holdAt(sight::centreOf(control), 0);
    if (takesText) {
        game.typeText(TEXTS.at(static_cast<std::size_t>(draw(TEXTS.size()))));
    }
}

bool tapFirstOf(Playtest& game, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Earlier names win, and a control that is covered is passed over. Playtest::hold() would
        // wait for it and then fail.
        if (QQuickItem* control = sight::find(name); control != nullptr && sight::isReachable(*control)) {
            game.holdAt(sight::centreOf(*control), 0);
            return true;
        }
    }
    return false;
}

// Shows that wherever it has got to, there is a way back: by closing, going back, and finishing the match.
void walkHome(Playtest& game) {
    for (int step = 0; step < LONGEST_WALK_HOME; ++step) {
        game.wait(0.2);
        const bool isClear = sight::activeLayer() == Stage::get().column();
        if (isClear && (game.isOn("main_menu") || game.isOn(qs(GameManager::app->startMenuScene())))) {
            return;
        }
        if (isClear && (game.isOn("batting_view") || game.isOn("bowling_view"))) {
            // The random choice between no and yes keeps the walk from circling in a dialog whose
            // one answer leads back to it.
            playMatch(game);
        } else if (!tapFirstOf(game, {"@acknowledge", draw(2) == 0 ? "@no" : "@yes", "@back", "@next"})) {
            useAnyControl(game, false);
        }
    }
    throw PlaytestFailure("There is no way back to the main menu");
}

// The game answers a career that it cannot save or read with an alert, which the monkey would just tap away.
void checkTheSaves(Playtest& game) {
    // Taking the lines out means that each is checked once and the list does not grow.
    for (const QString& line : std::exchange(game.logLines, {})) {
        if (line.startsWith("Cannot save") || line.startsWith("Cannot read savedGames")) {
            throw PlaytestFailure(line);
        }
    }
}

} // namespace

void playLikeAMonkey(Playtest& game, int steps) {
    for (int step = 1; step <= steps; ++step) {
        const int roll = draw(100);
        if (roll < 82) {
            // Rolls 0 to 4 drag and 5 to 81 tap a control; 82 to 86 tap anywhere, 87 to 90 go
            // back, and 91 to 99 wait.
            useAnyControl(game, roll < 5);
        } else if (roll < 87) {
            game.holdAt(QPoint{draw(game.window().width()), draw(game.window().height())}, 0);
        } else if (roll < 91) {
            game.back();
        } else {
            // Up to 29 seconds in a match, so that balls get bowled, but at most 1.9 elsewhere.
            game.wait(MatchController::isMatchInProgress() ? draw(30) : draw(20) / 10.0);
        }
        // Steps count from 1, so 1,000 of them walk home twice, after 400 and 800.
        if (step % STEPS_BETWEEN_WALKS_HOME == 0) {
            walkHome(game);
        }
        checkTheSaves(game);
    }
}

} // namespace kivo
