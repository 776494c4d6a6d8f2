import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// One club of a division. `club` is a `DivisionClub`.
RowLayout {
    id: item

    required property var club

    width: parent ? parent.width : 0
    height: 35
    spacing: Theme.gap

    Picture {
        path: item.club.logo
        size: 30
    }

    KivoText {
        Layout.fillWidth: true
        color: item.club.isUserTeam ? Theme.highlight : Theme.text
        font.bold: item.club.isUserTeam
        font.pixelSize: Theme.large
        text: item.club.name
    }

    Tag {
        color: Theme.accent
        text: "Your team"
        visible: item.club.isUserTeam
    }

    Picture {
        implicitWidth: 21
        implicitHeight: 14
        path: item.club.flag
        visible: path !== ""
    }
}
