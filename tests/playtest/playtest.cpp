/*
 * Turns a test's commands into mouse and key events for the window, and waits for the screen to
 * answer. Commands that name a target go through reach(), which finds it, scrolls to it and waits
 * until it can be touched; those that take a point send their events unchecked. Expectations are
 * polled with waitUntil() and throw PlaytestFailure when time runs out.
 */
#include "playtest/playtest.h"

#include "platform/text.h"
#include "shell/navigation/scene.h"
#include "shell/overlays/full_screen_overlay.h"

namespace kivo {
namespace {

bool anyTextContains(const QString& text) {
    return std::ranges::any_of(sight::texts(), [&](const QString& shown) { return shown.contains(text); });
}

// Making every row of a list is slow, so a command that waits does it only twice a second.
bool isTimeForWholeLists(int& attempt) {
    // True for attempts 0, 30, 60 and so on, so the first look is already a thorough one.
    return attempt++ % 30 == 0;
}

} // namespace

void Playtest::hold(const Target& target, double duration) {
    holdAt(sight::centreOf(reach(target)), duration);
}

void Playtest::drag(const Target& target, QPointF distance) {
    dragFrom(sight::centreOf(reach(target)), distance);
}

void Playtest::type(const Target& target, const QString& text) {
    tap(target);
    typeText(text);
}

void Playtest::back() {
    sendKey(Qt::Key_Escape);
}

void Playtest::holdAt(QPointF point, double duration) {
    sendMouse(QEvent::MouseButtonPress, point);
    wait(duration);
    sendMouse(QEvent::MouseButtonRelease, point);
    // The pointer leaves, as a finger would, so that nothing stays highlighted.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window(), &leave);
    frame();
}

void Playtest::dragFrom(QPointF point, QPointF distance) {
    constexpr int STEPS = 12;
    // Distances are given in the column's units and the events need the window's. At a scale of
    // 0.5, a drag of 120 covers 60, in twelve moves of 5, the last of which ends where the button
    // is released.
    distance *= Stage::get().column()->scale();
    sendMouse(QEvent::MouseButtonPress, point);
    for (int step = 1; step <= STEPS; ++step) {
        sendMouse(QEvent::MouseMove, point + distance * step / STEPS);
    }
    // Coming to rest first keeps a list from flying on.
    wait(0.2);
    sendMouse(QEvent::MouseButtonRelease, point + distance);
}

void Playtest::typeText(const QString& text) {
    // Selecting everything first makes the new text replace the old, and an empty text clears the
    // field.
    sendKey(Qt::Key_A, Qt::ControlModifier);
    sendKey(Qt::Key_Backspace);
    // Whole code points keep an emoji in one key event, where UTF-16 would split it into two
    // halves.
    for (const char32_t character : text.toUcs4()) {
        sendKey(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    }
}

void Playtest::scene(const QString& name) {
    if (!waitUntil([&] { return isOn(name); })) {
        throw PlaytestFailure("The screen " + name + " did not appear");
    }
}

void Playtest::expect(const QString& text) {
    int attempt = 0;
    if (!waitUntil([&] { return isTimeForWholeLists(attempt) ? shows(text) : anyTextContains(text); })) {
        throw PlaytestFailure("No text contains \"" + text + '"');
    }
}

void Playtest::absent(const QString& text) {
    int attempt = 0;
    // The quick look comes first, but only a look at whole lists can confirm absence, as the text
    // may be in a row that has not been made.
    if (!waitUntil([&] { return !anyTextContains(text) && isTimeForWholeLists(attempt) && !shows(text); })) {
        throw PlaytestFailure("A text still contains \"" + text + '"');
    }
}

void Playtest::dismiss() {
    // A full-screen overlay is waited out rather than closed.
    const auto isCalm = [] {
        return !Stage::get().isSwapPending() && std::ranges::none_of(Overlay::allOpen(), [](Overlay* overlay) {
            return qobject_cast<FullScreenOverlay*>(overlay) != nullptr;
        });
    };
    const auto canClose = [this] { return canTap("@acknowledge") || canTap("@no") || Overlay::allOpen().isEmpty(); };
    // Ends in the failure below if nothing closable turns up in time or if overlays keep coming.
    for (int closed = 0; closed < 50 && waitUntil([&] { return isCalm() && canClose(); }); ++closed) {
        if (Overlay::allOpen().isEmpty()) {
            return;
        }
        tap(canTap("@acknowledge") ? "@acknowledge" : "@no");
    }
    throw PlaytestFailure("An overlay does not close");
}

void Playtest::open(const QString& name) {
    // This does not wait for the screen to appear, so scene() should follow where that matters.
    Scene::loadAdditive(Scene::parseScene(name.toStdString()));
    frame();
}

bool Playtest::shows(const QString& text) {
    if (anyTextContains(text)) {
        return true;
    }
    // Lists have all their rows made while this object lives, so it must outlast the second look.
    const sight::WholeLists wholeLists;
    return anyTextContains(text);
}

bool Playtest::canTap(const Target& target) {
    const QQuickItem* item = sight::find(target);
    // A covered item still counts, so a tap may have to wait even after this was true.
    return item != nullptr && item->isEnabled();
}

bool Playtest::isOn(const QString& sceneName) {
    return qs(Scene::currentScene().name) == sceneName && !Stage::get().isSwapPending();
}

QString Playtest::describe() {
    QStringList controls;
    for (const QQuickItem* control : sight::controls()) {
        const QString name = control->objectName().isEmpty() ? QString() : '@' + control->objectName();
        if (const QString label = sight::labelOf(*control); !label.isEmpty() || !name.isEmpty()) {
            controls.append('"' + label + '"' + name);
        }
    }
    // One call fills all three places in a single pass, so a "%1" shown on the screen is not taken
    // for a placeholder.
    return QString("Screen: %1\nTexts: %2\nControls: %3\n")
        .arg(qs(Scene::currentScene().name), sight::texts().join(" | "), controls.join(' '));
}

QQuickItem& Playtest::reach(const Target& target) {
    // Frames pass while waiting and can destroy the item, in which case this pointer turns null.
    QPointer<QQuickItem> item;
    int attempt = 0;
    const auto isReady = [&] {
        std::optional<sight::WholeLists> wholeLists;
        // A numbered target skips the quick look, since counting matches is reliable only when all
        // rows exist.
        item = target.number == 0 ? sight::find(target) : nullptr;
        if (!item && isTimeForWholeLists(attempt)) {
            wholeLists.emplace();
            // The new rows are laid out in a frame.
            frame();
            item = sight::find(target);
        }
        if (item) {
            sight::scrollIntoView(*item);
        }
        // Released only after scrolling, so that the row is in view when the list returns to its
        // usual rows. Should the row vanish all the same, the null check below catches it and the
        // next attempt starts over.
        wholeLists.reset();
        return item && !Stage::get().isSwapPending() && sight::isReachable(*item);
    };
    if (!waitUntil(isReady)) {
        const QQuickItem* found = sight::find(target);
        // The search is repeated without whole lists, to say why the wait failed.
        const char* problem = found == nullptr ? " is not shown" : found->isEnabled() ? " is covered" : " is disabled";
        throw PlaytestFailure(target.name + problem);
    }
    return *item;
}

void Playtest::sendMouse(QEvent::Type type, QPointF point) {
    // The first button is the one that caused the event, none for a move; the second is what is
    // held afterwards, none after a release.
    QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Milliseconds of the game's own clock, so that Qt judges speeds and double clicks by virtual
    // time.
    event.setTimestamp(static_cast<quint64>(FrameClock::get().now() * 1000));
    QCoreApplication::sendEvent(&window(), &event);
    frame();
}

void Playtest::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&window(), &event);
    }
    // Press and release share this one frame, so a key is never seen as held.
    frame();
}

} // namespace kivo
