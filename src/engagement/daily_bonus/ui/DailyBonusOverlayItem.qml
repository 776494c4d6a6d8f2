import QtQuick
import Kivo.Controls

// One day of the streak. `modelData` is its cash; the heap of banknotes grows with `index`.
TapArea {
    id: day

    required property int index
    required property int modelData
    property bool isAvailable: false
    property bool isClaimed: false
    property bool isLast: false

    height: isLast ? 124 : 112
    enabled: isAvailable
    opacity: 1
    text: "Day " + (index + 1)

    Card {
        anchors.fill: parent
        border.color: day.isAvailable ? Theme.gold : day.isClaimed ? Theme.positive : Theme.portrait
        border.width: day.isAvailable ? 2 : 1
        color: day.shade(Qt.tint(Theme.page, Qt.alpha(day.isClaimed ? Theme.positive : day.isAvailable ? Theme.gold : Theme.purple,
                                                      day.isAvailable || day.isClaimed || day.isLast ? 0.2 : 0)))
    }
    PrizeRays {
        anchors.centerIn: heap
        size: day.height - 10
        visible: day.isAvailable || day.isLast
    }
    Row {
        id: heap

        anchors.centerIn: parent
        opacity: day.isClaimed ? 0.35 : 1
        spacing: day.isLast ? -24 : -30

        Repeater {
            model: Math.max(1, day.index)

            Picture {
                path: day.index === 0 ? "icons/coins/cash_2" : "icons/coins/pile_med"
                size: day.isLast ? 68 : 56
            }
        }
    }
    SectionLabel {
        x: 10
        y: 10
        color: day.isAvailable ? Theme.gold : Theme.text
        text: day.text
    }
    Tag {
        anchors { right: parent.right; top: parent.top; margins: 6 }
        color: day.isClaimed ? Theme.positive : Theme.accent
        text: day.isClaimed ? "Claimed" : "Claim"
        visible: day.isClaimed || day.isAvailable
    }
    Icon {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        color: Theme.secondaryText
        name: "lock"
        size: 16
        visible: !day.isClaimed && !day.isAvailable
    }
    Icon {
        anchors.centerIn: heap
        color: Theme.green
        name: "check_circle"
        scale: day.isClaimed ? 1 : 0
        size: 40
        visible: scale > 0

        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
    }
    MoneyTextPrefab {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        font.pixelSize: day.isLast ? Theme.title : Theme.large
        isWhiteColor: true
        number: day.modelData
    }
}
