#pragma once

#include "playtest/print_qstring.h"
#include "playtest/running_game.h"
#include "playtest/sight.h"

namespace kivo {

// Plays the running game by real input events. Whatever needs something waits up to 30 virtual seconds for it, and
// then throws `PlaytestFailure`.
class Playtest : public RunningGame {
public:
    using Target = sight::Target;

    explicit Playtest(PlaytestOptions options = {}) : RunningGame(std::move(options)) {}

    // Runs the commands of docs/playtest.md, one a line. A failure names its line and describes the screen.
    void run(const QString& script, const QString& scriptName = "script");
    void runFile(const QString& path);

    void tap(const Target& target) { hold(target, 0); }
    void hold(const Target& target, double duration);
    // In the layout's units.
    void drag(const Target& target, QPointF distance);
    void type(const Target& target, const QString& text);
    void back();

    // The same inputs at a point of the window.
    void holdAt(QPointF point, double duration);
    void dragFrom(QPointF point, QPointF distance);
    void typeText(const QString& text);

    void scene(const QString& name);
    void expect(const QString& text);
    void absent(const QString& text);
    void dismiss();
    void open(const QString& name);

    // These look at the screen as it is now, without waiting.
    bool shows(const QString& text);
    bool canTap(const Target& target);
    bool isOn(const QString& sceneName);
    // The screen's name, its texts and its usable controls.
    QString describe();

private:
    // The control, scrolled into view and ready for a press.
    QQuickItem& reach(const Target& target);
    void sendMouse(QEvent::Type type, QPointF point);
    void sendKey(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
};

} // namespace kivo
