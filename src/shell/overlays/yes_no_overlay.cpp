/*
 * Asks a question, and logs and runs the answer. Both buttons end in `answer`, which closes the
 * pop-up before it does anything else. The two ready-made questions about too little money or too
 * few coins use the same `load` and send a yes to the investments screens.
 */
#include "shell/overlays/yes_no_overlay.h"

#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/overlay_strings.h"

namespace kivo {
namespace {

// QML names the class of a layout "kivo::YesNoOverlay_QML_7".
std::string classNameOf(const QObject& object) {
    // Takes what follows the last "::" and then what precedes "_QML": "kivo::YesNoOverlay_QML_7"
    // becomes "YesNoOverlay_QML_7" and then "YesNoOverlay". A name without the suffix passes
    // through whole.
    return QString(object.metaObject()->className()).section("::", -1).section("_QML", 0, 0).toStdString();
}

} // namespace

YesNoOverlay& YesNoOverlay::load(std::string_view title, std::string_view helpText, Action yesCallback,
                                 Action noCallback, std::string_view yesButtonText, std::string_view noButtonText) {
    return placeOnCanvas<YesNoOverlay>("YesNoOverlay", [&](YesNoOverlay& question) {
        question.Initialize(title, helpText, std::move(yesCallback), std::move(noCallback), yesButtonText,
                            noButtonText);
    });
}

void YesNoOverlay::loadNotEnoughMoneyForPurchaseOverlay() {
    using namespace OverlayStrings;
    // The empty fourth argument means that No just closes the question.
    load(NOT_ENOUGH_MONEY_TITLE, NOT_ENOUGH_MONEY_DESCRIPTION, Navigation::loadInvestmentsAdditive, {},
         NOT_ENOUGH_MONEY_BUTTON_YES, NOT_ENOUGH_MONEY_BUTTON_NO);
}

void YesNoOverlay::loadNotEnoughCoinsForPurchaseOverlay() {
    using namespace OverlayStrings;
    load(NOT_ENOUGH_COINS_TITLE, NOT_ENOUGH_COINS_DESCRIPTION, Navigation::loadInvestmentsWithCoinsTabAdditive, {},
         NOT_ENOUGH_COINS_BUTTON_YES, NOT_ENOUGH_COINS_BUTTON_NO);
}

void YesNoOverlay::Initialize(std::string_view newTitle, std::string_view helpText, Action onYes, Action onNo,
                              std::string_view yesLabel, std::string_view noLabel) {
    Overlay::Initialize(newTitle, helpText);
    yesCallback = std::move(onYes);
    noCallback = std::move(onNo);
    if (!yesLabel.empty()) {
        yesButtonText = qs(yesLabel);
    }
    if (!noLabel.empty()) {
        noButtonText = qs(noLabel);
    }
}

void YesNoOverlay::answer(bool isYes, const Action& callback) {
    // This runs after `destroy()` but still reads the overlay and its member callback, so the
    // object has to outlive that call. Inside `closeAnd`, a double tap is also logged just once.
    closeAnd([&] {
        if (shouldLogOverlayClick()) {
            KivoAnalytics::logClick(LogKeys::CLICK_OVERLAY, classNameOf(*this), isYes);
        }
        perform(callback);
    });
}

} // namespace kivo
