#pragma once

#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

// A message for the developers and an address to answer to. Yes sends them.
class FeedbackOverlay : public kivo::YesNoOverlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A form derives from it")
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)
    KIVO_STATE(QString, feedback);
    KIVO_STATE(QString, email);

protected:
    void prepare(const QString& type, Action onDelivered, Action onDeclined);

private:
    bool canSend() const;
};

class RequestFeedbackOverlay : public kivo::FeedbackOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(RequestFeedbackOverlayBase)
    KIVO_FIELD(int, reward);

    // `action` runs once the web service has taken the feedback, and pays the `reward` if one is promised.
    static void load(Action action, Action failureAction, int reward = 0);
};

class GetInTouchOverlay : public kivo::FeedbackOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(GetInTouchOverlayBase)

public:
    static void load(const QString& referrer);
};

} // namespace kivo
