#include "playtest/monkey.h"

#include "foundation/random.h"
#include "match/controller/match_controller.h"
#include "playtest/playtest.h"
#include "shell/overlays/overlay.h"

#include <array>

namespace kivo {
namespace {

constexpr std::array TEXTS{"",
                           " ",
                           "A",
                           "me@example.org",
                           "<img src=x>",
                           "%1 {0} %s",
                           "ঢাকা টাইগার্স 🏏",
                           "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// Several times what the longest match takes it.
constexpr int MOST_STEPS_AWAY = 8000;

int draw(qsizetype count) {
    return rng::range(0, static_cast<int>(count));
}

void useAnyControl(Playtest& game, bool drags) {
    const QList<QQuickItem*> controls = sight::controls();
    if (controls.isEmpty()) {
        game.wait(0.5);
        return;
    }
    QQuickItem& control = *controls[draw(controls.size())];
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

} // namespace

void playLikeAMonkey(Playtest& game, int steps) {
    int lastAtHome = 0;
    qsizetype linesChecked = game.logLines.size();
    for (int step = 0; step < steps; ++step) {
        if (game.isOn("main_menu") && Overlay::allOpen().isEmpty()) {
            lastAtHome = step;
        } else if (step - lastAtHome > MOST_STEPS_AWAY) {
            throw PlaytestFailure("There seems to be no way back to the main menu");
        }
        const int roll = draw(100);
        if (roll < 82) {
            useAnyControl(game, roll < 5);
        } else if (roll < 87) {
            game.holdAt(QPoint{draw(game.window().width()), draw(game.window().height())}, 0);
        } else if (roll < 91) {
            game.back();
        } else {
            game.wait(MatchController::isMatchInProgress() ? draw(30) : draw(20) / 10.0);
        }
        // The game answers a career that it cannot save or read with an alert, which the monkey would just tap away.
        while (linesChecked < game.logLines.size()) {
            const QString& line = game.logLines[linesChecked++];
            if (line.startsWith("Cannot save") || line.startsWith("Cannot read savedGames")) {
                throw PlaytestFailure(line);
            }
        }
    }
}

} // namespace kivo
