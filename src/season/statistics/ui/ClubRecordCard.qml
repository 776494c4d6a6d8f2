import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// One of the club's records, with its holder's face once it has been set. `face` is an `AvatarLook`.
Card {
    id: record

    required property var face
    property bool isSet
    property alias picture: badge.picture
    property alias label: caption.text
    property alias holder: name.text

    width: parent.width
    height: 88

    RowLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.margin

        GlyphBadge {
            id: badge

            size: 52
        }

        Column {
            Layout.fillWidth: true
            spacing: 2

            SectionLabel { id: caption; color: Theme.gold }
            Heading { id: name; width: parent.width; wrapMode: Text.Wrap }
        }

        Loader {
            active: record.isSet
            sourceComponent: CustomAvatarPrefab { look: record.face; size: 64 }
        }
    }
}
