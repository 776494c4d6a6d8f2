import QtQuick
import Kivo.Controls
import Kivo.MatchDay

// The lower bar of a match view, with the match settings in the place of Back.
Rectangle {
    id: bar

    required property GamePlayScene view

    height: 64
    color: Theme.bar

    IconButton {
        id: settings

        x: Theme.margin
        y: 8
        width: 48
        height: 48
        glyph: "tune"
        text: "Match settings"
        onClicked: bar.view.onClickSettings()
    }

    SButton {
        objectName: "next"
        anchors { left: settings.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.margin }
        y: 8
        height: 48
        font.pixelSize: text.length > 30 ? Theme.body : Theme.large
        primary: true
        text: bar.view.simulateButtonText
        onClicked: bar.view.clickNext()
    }
}
