import QtQuick
import Kivo.Controls

// One amount of the match report, which counts up when it appears.
Item {
    id: row

    property alias label: name.text
    property alias subtext: detail.text
    property alias money: amount.number
    property bool isTotal: false

    width: parent ? parent.width : 0
    height: isTotal ? 44 : 36

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.border
        visible: row.isTotal
    }

    Column {
        anchors { left: parent.left; right: amount.left; verticalCenter: amount.verticalCenter }

        KivoText { id: name; width: parent.width; font.bold: row.isTotal; font.pixelSize: Theme.large }
        Caption { id: detail; width: parent.width; font.pixelSize: Theme.small; visible: text !== "" }
    }

    MoneyTextPrefab {
        id: amount

        anchors { right: parent.right; bottom: parent.bottom }
        height: 36
        font.pixelSize: row.isTotal ? Theme.title : Theme.large
        startAt: 0
    }
}
