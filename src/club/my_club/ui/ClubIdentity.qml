import QtQuick
import Kivo.Controls
import Kivo.Club

// The crest, the shirt and the two names, each open to change but the crest. `club` is a `ClubLook`.
TintedCard {
    id: identity

    required property var club
    property alias managerName: manager.name

    signal clubRenamed(string name)
    signal managerRenamed(string name)
    signal colorClicked

    width: parent ? parent.width : 0
    implicitHeight: names.y + names.height + 4
    tint: club.color

    Behavior on tint { ColorAnimation { duration: 1000 } }

    Picture {
        x: Theme.margin
        y: Theme.margin
        path: identity.club.logo
        size: 96
    }

    ClubShirt {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        club: identity.club
        size: 96
    }

    TapArea {
        id: swatch

        anchors { right: parent.right; rightMargin: 20 }
        y: 26
        width: 72
        height: 72
        text: "Edit colour"
        onClicked: identity.colorClicked()

        RoundedRectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            border { color: Theme.text; width: 2 }
            color: swatch.shade(identity.tint)
            radius: 24

            Icon {
                anchors.centerIn: parent
                color: identity.tint.hslLightness > 0.7 ? Theme.bar : Theme.text
                name: "palette"
            }
        }

        Caption {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: swatch.text
        }
    }

    Column {
        id: names

        x: Theme.margin
        y: 112
        width: parent.width - Theme.margin - Theme.gap
        spacing: 2

        NameBeingEditedPrefab {
            label: "club name"
            name: identity.club.name
            size: Theme.title
            onSaved: newName => identity.clubRenamed(newName)
        }

        Row {
            spacing: Theme.gap

            SectionLabel {
                id: role

                height: manager.height
                text: "Manager"
            }

            NameBeingEditedPrefab {
                id: manager

                width: names.width - role.width - Theme.gap
                label: "manager name"
                onSaved: newName => identity.managerRenamed(newName)
            }
        }
    }
}
