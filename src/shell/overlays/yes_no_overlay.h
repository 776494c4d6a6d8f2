/*
 * Declares the two-button question that the purchase overlays build on. Each button passes its own
 * callback to the private `answer`, so closing, logging and the guard against a second tap stay
 * the same for both.
 */
#pragma once

#include "shell/overlays/overlay.h"

namespace kivo {

// A question with two buttons.
class YesNoOverlay : public kivo::Overlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(YesNoOverlayBase)
    KIVO_STATE(QString, yesButtonText, "Yes");
    KIVO_STATE(QString, noButtonText, "No");

    static YesNoOverlay& load(std::string_view title, std::string_view helpText, Action yesCallback,
                              Action noCallback = {}, std::string_view yesButtonText = {},
                              std::string_view noButtonText = {});

    // Yes leads to the investments screen.
    static void loadNotEnoughMoneyForPurchaseOverlay();
    static void loadNotEnoughCoinsForPurchaseOverlay();

    // An empty label keeps the layout's own.
    void Initialize(std::string_view newTitle, std::string_view helpText, Action onYes = {}, Action onNo = {},
                    std::string_view yesLabel = {}, std::string_view noLabel = {});

    Q_INVOKABLE virtual void onClickYes() { answer(true, yesCallback); }
    Q_INVOKABLE virtual void onClickNo() { answer(false, noCallback); }

protected:
    // A derived question can override this to keep its answers out of the analytics.
    virtual bool shouldLogOverlayClick() const { return true; }
    // The question has to be answered with a button, so that one of the two callbacks gets its
    // turn.
    bool blocksBackKey() const override { return true; }

    Action yesCallback;
    Action noCallback;

private:
    void answer(bool isYes, const Action& callback);
};

} // namespace kivo
