import QtQuick
import Kivo.Controls
import Kivo.Club

// The frame of a `RosterUserTeamScene` or a class derived from it.
SceneFrame {
    id: frame

    readonly property RosterUserTeamSceneBase roster: parent as RosterUserTeamSceneBase

    showsBalances: roster.isEditable

    KivoDropdown {
        id: views

        objectName: "view"
        width: parent.width - (plan.visible ? plan.width + Theme.gap : 0)
        currentIndex: frame.roster.view
        options: frame.roster.viewOptionsStrings
        onSelected: index => frame.roster.onChangeView(index)
    }

    SButton {
        id: plan

        anchors.right: parent.right
        font.pixelSize: Theme.body
        glyph: "format_list_numbered"
        text: "Bowling Plan"
        visible: frame.roster.isEditable
        onClicked: Navigation.loadBowlingLineup()
    }

    KivoList {
        anchors { fill: parent; topMargin: views.height + Theme.gap }
        model: frame.roster.rows
        retainScroll: true
        delegate: RosterItemUserTeam { squad: frame.roster }
        footer: Item {
            width: ListView.view.width
            height: visible ? empty.height + Theme.gap : 0
            visible: frame.roster.playersMissing > 0

            RosterItemEmpty {
                id: empty

                y: Theme.gap
                width: parent.width
                playersMissing: frame.roster.playersMissing
            }
        }
    }
}
