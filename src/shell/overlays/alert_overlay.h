/*
 * Declares the one-button pop-ups, whose button closes them and then runs the stored callback.
 * Other overlays derive from the alert to reuse this.
 */
#pragma once

#include "shell/overlays/overlay.h"

namespace kivo {

// A message with one button.
class AlertOverlay : public kivo::Overlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertOverlayBase)
    KIVO_STATE(QString, buttonText, "OK");

    static void load(std::string_view title, std::string_view helpText, Action callback = {});

    void Initialize(std::string_view newTitle, std::string_view helpText, Action onAcknowledge = {},
                    std::string_view newButtonText = {});

    Q_INVOKABLE virtual void onClickAcknowledgeButton() { closeAnd(callback); }

protected:
    // Protected because derived overlays need it: `FullScreenOverlay` passes it to `closeAnd`
    // itself when its job has succeeded.
    Action callback;
};

// An alert that informs rather than warns.
class NoticeOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(NoticeOverlayBase)

public:
    static void load(std::string_view title, std::string_view helpText, Action callback = {},
                     std::string_view buttonText = {});
};

} // namespace kivo
