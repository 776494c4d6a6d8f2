import QtQuick
import Kivo.Controls
import Kivo.Engagement

DailyBonusOverlayBase {
    id: overlay

    buttonText: "Done"
    title: "Daily Bonus"

    AlertFrame {
        acknowledgeButton.primary: !overlay.eligibleToClaim

        LoadStates {
            width: parent.width
            height: hasFailed ? 150 : days.height
            hasFailed: overlay.hasFailed
            isLoading: overlay.isLoading

            Flow {
                id: days

                width: parent.width
                spacing: Theme.gap

                Paragraph {
                    width: days.width
                    bottomPadding: 4
                    font.pixelSize: Theme.body
                    text: overlay.timer
                }
                Repeater {
                    model: overlay.amounts

                    DailyBonusOverlayItem {
                        width: isLast ? days.width : (days.width - Theme.gap) / 2
                        isAvailable: index === overlay.currentDay && overlay.eligibleToClaim
                        isClaimed: index < overlay.currentDay
                        isLast: index === overlay.amounts.length - 1
                        onClicked: {
                            celebration.play()
                            overlay.onClickClaim()
                        }
                    }
                }
            }
        }
    }
    Celebration {
        id: celebration
    }
}
