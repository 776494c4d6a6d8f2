import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// One candidate for the academy. `row` is a `YouthCandidateRow`.
Panel {
    id: candidate

    required property var row

    signal signClicked

    width: ListView.view.width
    spacing: Theme.margin

    PlayerAvatarPrefab {
        width: parent.width
        avatarSize: 72
        card: candidate.row.card
    }
    RowLayout {
        width: parent.width
        spacing: Theme.margin

        RadialSliderPrefab {
            Layout.leftMargin: 14
            value: candidate.row.potential
        }
        SectionLabel {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            text: "Potential"
        }
        SButton {
            objectName: "sign"
            Layout.preferredWidth: 120
            primary: true
            text: "Sign"
            onClicked: candidate.signClicked()
        }
    }
}
