import QtQuick
import Kivo.Controls
import Kivo.Club

// A card of the picker, which opens to the coach's own words once it is selected. `row` is a `CoachCard`.
TapCard {
    id: option

    required property var row
    readonly property bool isLocked: row.unlockCost > 0

    height: 90
    text: row.name

    states: State {
        name: "open"
        when: option.selected

        PropertyChanges { option.height: 160; description.opacity: 1 }
    }

    transitions: Transition {
        to: "open"

        SequentialAnimation {
            PauseAnimation { duration: 200 }
            NumberAnimation { property: "height"; duration: 200 }
            NumberAnimation { property: "opacity"; duration: 200 }
        }
    }

    CoachPrefab {
        x: Theme.margin
        y: Theme.margin
        width: option.width - 2 * Theme.margin
        coach: option.row

        Column {
            spacing: 4
            visible: option.isLocked

            Icon { width: cost.width; color: Theme.secondaryText; name: "lock"; size: 18 }
            CoinAmount { id: cost; number: option.row.unlockCost; size: Theme.body }
        }

        Icon {
            color: option.selected ? Theme.highlight : Theme.portrait
            name: option.selected ? "check_circle" : "radio_button_unchecked"
            size: 26
        }
    }

    Note {
        id: description

        anchors { fill: parent; margins: Theme.margin; topMargin: 84 }
        font.pixelSize: 14
        opacity: 0
        text: option.row.longDescription
        visible: opacity > 0
    }
}
