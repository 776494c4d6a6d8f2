import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// The level of a facility, and the button that raises it. `status` is a `FacilityStatus`.
Panel {
    id: panel

    required property var status
    property alias glyph: tile.glyph
    property alias tint: tile.tint
    property alias expandText: expand.text

    signal expandClicked

    spacing: Theme.margin
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.card, Qt.alpha(panel.tint, 0.16)) }
        GradientStop { position: 1; color: Theme.card }
    }

    RowLayout {
        width: parent.width
        spacing: Theme.margin

        GlyphBadge {
            id: tile

            size: 52
        }
        Column {
            Layout.fillWidth: true
            spacing: 2

            Heading {
                font.pixelSize: Theme.title
                text: "Level " + panel.status.level
            }
            SectionLabel {
                text: panel.status.levelDesc
            }
        }
        PotentialBox {
            color: panel.status.potentialColor
            potential: panel.status.potential
        }
    }
    LevelBarPrefab {
        width: parent.width
        height: 12
        level: panel.status.level
    }
    SButton {
        id: expand

        objectName: "expand"
        width: parent.width
        glyph: "upgrade"
        primary: true
        visible: panel.status.canExpand
        onClicked: panel.expandClicked()
    }
}
