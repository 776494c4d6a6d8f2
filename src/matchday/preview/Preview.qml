import QtQuick
import Kivo.Controls
import Kivo.Engagement
import Kivo.MatchDay
import Kivo.Season

PreviewBase {
    id: scene

    SceneFrame {
        margin: 0
        showsBars: scene.isRevealed

        CountryMap {
            // From 0, alone in the middle of the page, to 1, between the cards.
            property real settled
            readonly property real room: conditions.y - teams.y - teams.height

            x: (parent.width - width) / 2
            y: (1 - settled) * parent.height / 2 + settled * (conditions.y - room / 2) - height / 2
            place: scene.venue
            scale: 1 - 0.25 * settled
            size: Math.min(parent.width, (room - Theme.gap) / 0.75)

            SequentialAnimation on settled {
                PauseAnimation { duration: 1500 }
                NumberAnimation { to: 1; duration: 1200; easing.type: Easing.OutCubic }
            }
        }

        Item {
            anchors.fill: parent
            enabled: scene.isRevealed
            opacity: scene.isRevealed ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.OutQuad } }

            PreviewHeadlineManager {
                id: headlines

                width: parent.width
            }

            PreviewTeamsPrefab {
                id: teams

                x: Theme.margin
                y: headlines.height + Theme.gap
                width: parent.width - 2 * Theme.margin
                teams: scene.teams
            }

            MatchConditionsPanel {
                id: conditions

                x: Theme.margin
                y: parent.height - height - Theme.gap
                width: parent.width - 2 * Theme.margin
                preview: scene
            }
        }
    }
}
