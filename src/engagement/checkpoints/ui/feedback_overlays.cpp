/*
 * Fills in and sends the two feedback forms. Both share prepare(), which offers the stored address
 * and builds the Yes action; they differ in the type sent along and in what follows.
 */
#include "engagement/checkpoints/ui/feedback_overlays.h"

#include "core/career/user.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/services/network.h"
#include "shell/start/device_state.h"

namespace kivo {

void FeedbackOverlay::prepare(const QString& type, Action onDelivered, Action onDeclined) {
    email = qs(deviceState().playerEmail);
    // feedback and email are reached through this, so Yes sends what the form holds by then, not
    // what it held when opened. The address is kept to fill in the next form.
    const Action send = [this, type, onDelivered = std::move(onDelivered)] {
        deviceState().playerEmail = email.toStdString();
        SaveGameCheckpoint::yesPleaseSave = true;
        Network::sendFeedback(feedback, type, onDelivered);
    };
    Initialize({}, {}, send, std::move(onDeclined));
}

bool FeedbackOverlay::canSend() const {
    return !feedback.isEmpty() && User::isValidEmailAddress(email.toStdString());
}

void RequestFeedbackOverlay::load(Action action, Action failureAction, int reward) {
    placeOnCanvas<RequestFeedbackOverlay>("RequestFeedbackOverlay", [&](RequestFeedbackOverlay& overlay) {
        overlay.reward = reward;
        overlay.prepare("request_feedback_overlay", std::move(action), std::move(failureAction));
    });
}

void GetInTouchOverlay::load(const QString& referrer) {
    // With empty actions, the form asks for nothing further on delivery or refusal.
    placeOnCanvas<GetInTouchOverlay>("GetInTouchOverlay",
                                     [&](GetInTouchOverlay& overlay) { overlay.prepare(referrer, {}, {}); });
}

} // namespace kivo
