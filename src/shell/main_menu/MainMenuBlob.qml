import QtQuick
import Kivo.Controls

// A tile of the main menu, with its badge and the tutorial's guide.
TapCard {
    id: tile

    property bool hasAlert: false
    property bool isGuided: false

    RoundedRectangle {
        objectName: "alert"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        width: 12
        height: 12
        color: Theme.lightRed
        radius: 6
        visible: tile.hasAlert
    }

    RoundedFace {
        border.color: Theme.gold
        border.width: 3
        color: "transparent"
        corner: Theme.corner
        visible: tile.isGuided

        Blink on opacity { running: tile.isGuided }
    }
}
