import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// One section of the editor, which opens to show its choices. `row` is an `AvatarSectionRow`.
Card {
    id: section

    required property var row
    required property int index
    required property CustomAvatarSceneBase editor
    readonly property bool expanded: editor.openSection === index
    readonly property real fullHeight: header.height + grid.height + Theme.margin

    width: parent ? parent.width : 0
    height: expanded ? fullHeight : header.height
    clip: true

    Behavior on height { NumberAnimation { duration: 200 } }

    TapArea {
        id: header

        width: parent.width
        height: 52
        text: section.row.title
        onClicked: section.editor.onClickExpandContract(section.index)

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
            spacing: Theme.margin

            AvatarChoicePicture {
                implicitWidth: 32
                implicitHeight: 32
                choice: section.row.worn
                color: choice.swatch.a > 0 ? choice.swatch : Theme.portrait
                noneTint: Theme.secondaryText
            }
            Heading {
                Layout.fillWidth: true
                color: header.shade(Theme.text)
                text: header.text
            }
            Tag {
                color: Theme.positive
                text: "NEW"
                visible: section.row.isNew
            }
            Icon {
                color: Theme.secondaryText
                name: "chevron_right"
                rotation: section.expanded ? 90 : 0
            }
        }
    }
    Grid {
        id: grid

        x: Theme.margin
        y: header.height
        columns: 4
        enabled: section.height === section.fullHeight
        opacity: enabled ? 1 : 0
        spacing: Theme.gap

        Behavior on opacity { NumberAnimation { duration: 200 } }

        Repeater {
            model: section.expanded ? section.editor.choices : null

            AvatarAttributeSelectable {
                required property int index

                width: (section.width - 2 * Theme.margin - 3 * grid.spacing) / 4
                height: width
                onClicked: section.editor.onClickChoice(index)
            }
        }
    }
}
