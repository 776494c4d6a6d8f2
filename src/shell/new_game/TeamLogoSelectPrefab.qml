import QtQuick
import Kivo.Controls

// The chosen logo between its neighbours. Bind `offset` to the state, and change the state in `onSelected`.
Item {
    id: selector

    property var logos: []
    property int offset: 0

    signal selected(int index)

    SwappingPicture {
        anchors.centerIn: parent
        path: selector.logos[selector.offset] ?? ""
        size: Math.min(selector.height, 192)

        // The first logo comes in as every later one does, as though it took the place of an empty picture.
        SequentialAnimation on opacity {
            PropertyAction { value: 0 }
            PauseAnimation { duration: 200 }
            NumberAnimation { to: 1; duration: 200 }
        }
    }

    Repeater {
        model: [-1, 1]

        Column {
            id: side

            required property int modelData
            readonly property string logo: selector.logos[selector.offset + modelData] ?? ""

            x: modelData < 0 ? Theme.margin : selector.width - width - Theme.margin
            y: (selector.height - height) / 2
            spacing: Theme.gap

            Picture {
                opacity: 0.45
                path: side.logo
                size: 52
            }

            IconButton {
                width: 52
                enabled: side.logo !== ""
                glyph: side.modelData < 0 ? "chevron_left" : "chevron_right"
                text: side.modelData < 0 ? "Previous logo" : "Next logo"
                onClicked: selector.selected(selector.offset + side.modelData)
            }
        }
    }
}
