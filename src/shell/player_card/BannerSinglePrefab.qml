import QtQuick
import Kivo.Controls

// One status chip. `config` is a `BannerConfig`.
TapArea {
    id: chip

    required property var config
    property bool isClickable: true

    implicitWidth: label.width + 16
    implicitHeight: 20
    enabled: isClickable
    opacity: 1
    text: config.title
    onClicked: config.click()

    RoundedFace {
        color: chip.shade(chip.config.color)
        corner: chip.height / 2
    }

    KivoText {
        id: label

        anchors.centerIn: parent
        font.bold: true
        font.pixelSize: Theme.small
        text: chip.text
    }
}
