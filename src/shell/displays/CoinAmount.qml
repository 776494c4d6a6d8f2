import QtQuick
import Kivo.Controls

// A coin and a number of them.
Row {
    id: amount

    property alias number: count.number
    property alias startAt: count.startAt
    property alias countTime: count.countTime
    property alias picture: icon.path
    property int size: Theme.large

    spacing: size / 3

    Picture {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        path: "icons/coins/coin"
        size: Math.round(amount.size * 1.15)
    }

    FormattedIntTextPrefab {
        id: count

        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: amount.size
    }
}
