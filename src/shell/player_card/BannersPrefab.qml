import QtQuick
import Kivo.Controls

// A player's status chips, as many to a line as fit. Give it a width.
Item {
    id: grid

    property alias configs: chips.model
    property bool isClickable: true

    implicitHeight: flow.height
    visible: chips.count > 0

    // The chips are small, so a tap just above or below one counts too.
    Repeater {
        model: grid.isClickable ? chips.count : 0

        TapArea {
            required property int index
            readonly property BannerSinglePrefab chip: flow.children[index] as BannerSinglePrefab

            Accessible.ignored: true
            x: chip ? chip.x : 0
            y: chip ? chip.y + (chip.height - height) / 2 : 0
            width: chip ? chip.width : 0
            onClicked: chip.config.click()
        }
    }

    Flow {
        id: flow

        width: grid.width
        spacing: 4

        Repeater {
            id: chips

            BannerSinglePrefab {
                required property var modelData

                config: modelData
                isClickable: grid.isClickable
            }
        }
    }
}
