import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// One candidate for the academy, washed with the colour of his potential. `row` is a `YouthCandidateRow`.
TintedCard {
    id: candidate

    required property var row

    signal signClicked

    width: ListView.view.width
    height: lines.height + 2 * Theme.margin
    tint: Qt.darker(Theme.getSliderColor(row.potential / 100), 1.5)

    Column {
        id: lines

        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        RowLayout {
            width: parent.width

            PlayerAvatarPrefab {
                Layout.fillWidth: true
                avatarSize: 72
                card: candidate.row.card
            }
            PotentialRing {
                label: "Potential"
                value: candidate.row.potential
            }
        }
        SButton {
            objectName: "sign"
            width: parent.width
            glyph: "school"
            primary: true
            text: "Sign"
            onClicked: candidate.signClicked()
        }
    }
}
