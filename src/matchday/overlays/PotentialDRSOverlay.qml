import QtQuick
import Kivo.Controls
import Kivo.MatchDay

PotentialDRSOverlayBase {
    id: overlay

    component Step: Column {
        property bool isShown

        width: parent.width
        opacity: isShown ? 1 : 0
        spacing: Theme.gap
        visible: isShown

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    OverlayFrame {
        DismissedBatterPanel {
            batter: overlay.batter
        }

        Item {
            width: parent.width
            height: 172

            LoadingBar {
                anchors.centerIn: parent
                visible: !overlay.showsDetails && !overlay.showsResult
            }

            Step {
                anchors.bottom: parent.bottom
                isShown: overlay.showsDetails

                Caption {
                    font.pixelSize: Theme.large
                    text: "Chance of overturning it"
                }

                PercentSlider {
                    width: parent.width
                    useSliderDefaultColors: true
                    value: overlay.showsDetails ? overlay.reviewProbability : 0
                }

                ValueRow {
                    height: 52
                    label: "Reviews left"
                    value: overlay.reviewsLeft
                }

                Row {
                    spacing: Theme.gap

                    SButton {
                        objectName: "no"
                        width: review.width
                        height: 48
                        text: "Skip"
                        onClicked: overlay.onClickSkipReview()
                    }

                    SButton {
                        id: review

                        objectName: "yes"
                        width: (parent.parent.width - Theme.gap) / 2
                        height: 48
                        primary: true
                        text: "Review"
                        onClicked: overlay.onClickReviewDecision()
                    }
                }
            }

            Step {
                anchors.bottom: parent.bottom
                isShown: overlay.showsResult

                RoundedRectangle {
                    width: parent.width
                    height: 64
                    color: overlay.isSuccessful ? Theme.flashGreen : Theme.flashRed
                    radius: Theme.corner

                    Heading {
                        anchors.centerIn: parent
                        font.pixelSize: Theme.huge
                        text: overlay.isSuccessful ? "NOT OUT" : "OUT"
                    }
                }

                ValueRow {
                    height: 40
                    label: overlay.isSuccessful ? "Review successful" : "Review unsuccessful"
                    value: overlay.reviewsLeft + " left"
                }

                SButton {
                    objectName: "acknowledge"
                    width: parent.width
                    height: 48
                    enabled: overlay.isSettled
                    primary: true
                    text: overlay.buttonText
                    onClicked: overlay.onClickAcknowledgeButton()
                }
            }
        }
    }
}
