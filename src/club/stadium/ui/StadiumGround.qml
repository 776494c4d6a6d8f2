import QtQuick
import Kivo.Controls
import Kivo.Club

// The ground from above, with its ten stands clockwise from the top.
Picture {
    id: ground

    required property StadiumSceneBase stadium
    // The length on screen of one unit of the picture.
    readonly property real unit: width / 336

    path: "stadium/ground"

    // Not before the ground has its size, or every fan would be seated several times over.
    Component.onCompleted: stands.model = stadium.blocks

    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -66 * ground.unit }
        path: ground.stadium.club.logo
        size: 36 * ground.unit
    }

    SButton {
        anchors { centerIn: parent; verticalCenterOffset: 64 * ground.unit }
        color: Qt.alpha(Theme.bar, 0.55)
        font.pixelSize: Theme.body
        glyph: "help_outline"
        inset: 8
        text: "Fans"
        onClicked: ground.stadium.onClickHelp(StadiumSceneBase.FANS)
    }

    Repeater {
        id: stands

        StadiumBlockPrefab {
            required property int index

            anchors.fill: parent
            z: row.isNext ? 1 : 0
            bearing: 36 * index
            cost: ground.stadium.nextBlockCost
            seats: ground.stadium.blockSize
            unit: ground.unit
            onExpandClicked: ground.stadium.clickNext()
        }
    }
}
