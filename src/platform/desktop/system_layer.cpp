/*
 * Runs the toast and the advert that QML draws over the game, each timed by its own job. The
 * single instance is a child of the Stage, made when first asked for.
 */
#include "platform/desktop/system_layer.h"

#include "foundation/guarded.h"
#include "platform/engine/singleton.h"
#include "platform/engine/stage.h"

namespace kivo {
namespace {

constexpr double TOAST_SECONDS = 2.5;
constexpr int ADVERT_SECONDS = 5;

} // namespace

SystemLayer& SystemLayer::get() {
    auto* layer = Stage::get().findChild<SystemLayer*>(QString(), Qt::FindDirectChildrenOnly);
    return layer != nullptr ? *layer : *new SystemLayer(&Stage::get());
}

SystemLayer* SystemLayer::create(QQmlEngine* /*engine*/, QJSEngine* /*scriptEngine*/) {
    return lendToQml(get());
}

void SystemLayer::showToast(const QString& text) {
    m_toast = text;
    emit changed();
    // Without this, the previous toast's timer would clear the new text early.
    m_toastJob.stopAll();
    m_toastJob.after(TOAST_SECONDS, [this] {
        m_toast.clear();
        emit changed();
    });
}

void SystemLayer::showAdvert(Action onRewardEarned, Action onClosed) {
    m_isAdvertShowing = true;
    m_onAdvertClosed = std::move(onClosed);
    m_advertJob.start(runAdvert(std::move(onRewardEarned)));
}

void SystemLayer::closeAdvert() {
    // Ends the countdown, so an advert closed early earns no reward.
    m_advertJob.stopAll();
    m_isAdvertShowing = false;
    emit changed();
    // The callback is emptied before it runs, so a second close cannot repeat it.
    guarded([this] { perform(std::exchange(m_onAdvertClosed, {})); });
}

Task<> SystemLayer::runAdvert(Action onRewardEarned) {
    // Counts 5, 4, 3, 2, 1, announcing each for a second.
    for (m_advertSecondsLeft = ADVERT_SECONDS; m_advertSecondsLeft > 0; --m_advertSecondsLeft) {
        emit changed();
        co_await seconds(1);
    }
    guarded(onRewardEarned);
    closeAdvert();
}

} // namespace kivo
