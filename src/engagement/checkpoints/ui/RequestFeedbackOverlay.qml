import QtQuick
import Kivo.Controls
import Kivo.Engagement

RequestFeedbackOverlayBase {
    noButtonText: "No thanks"
    overlayText: "Tell us what you would change" + (reward > 0 ? ", and we will add " + Career.formatMoney(reward, Career.currency) + " to your bank balance." : ".")
    title: "How can we do better?"
    yesButtonText: "Send"

    FeedbackFrame {}
}
