import QtQuick
import Kivo.Controls
import Kivo.Club

// One slot of the facility, empty or occupied. `row` is a `TrainingSlotRow`.
Column {
    id: slot

    required property var row

    signal pickClicked
    signal skillSelected(int skillIndex)

    width: parent ? parent.width : 0

    ActionTile {
        detail: "He gains a point of one skill every four matches."
        glyph: "person_add"
        text: "Pick Player"
        visible: !slot.row.isOccupied
        onClicked: slot.pickClicked()
    }
    Loader {
        width: parent.width
        active: slot.row.isOccupied
        sourceComponent: Panel {
            PlayerAvatarPrefab {
                width: parent.width
                card: slot.row.card
                showsBanners: false
            }
            Row {
                width: parent.width
                spacing: Theme.gap

                KivoDropdown {
                    objectName: "skill"
                    width: parent.width - Theme.touch - Theme.gap
                    color: Theme.page
                    currentIndex: slot.row.skillIndex
                    options: ["Consistency", "Aggression", "Economy", "Incisiveness"]
                    onSelected: index => slot.skillSelected(index)
                }
                IconButton {
                    glyph: "swap_horiz"
                    text: "Train another player"
                    onClicked: slot.pickClicked()
                }
            }
            ProgressDotsBar {
                width: parent.width
                endText: slot.row.nextSkillValue
                progress: slot.row.progress
                startText: slot.row.skillValue
            }
        }
    }
}
