import QtQuick
import Kivo.Engagement

GetInTouchOverlayBase {
    noButtonText: "Cancel"
    overlayText: "Found a problem, or have an idea? We would love to hear it."
    title: "Get in touch"
    yesButtonText: "Send"

    FeedbackFrame {}
}
