import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

// Who the player is, how fit he is, and his four skills.
Column {
    id: panel

    required property PlayerViewSceneBase view
    readonly property var facts: view.facts

    width: parent ? parent.width : 0
    spacing: Theme.gap

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        PlayerFactTile {
            Layout.preferredWidth: 70
            label: "Nation"

            Picture {
                width: 30
                height: 20
                path: panel.view.card.flag
            }
        }
        PlayerFactTile {
            Layout.preferredWidth: 70
            label: "Age"
            value: panel.facts.age
            visible: value !== ""
        }
        PlayerFactTile {
            Layout.preferredWidth: 156
            label: "Type"
            value: panel.view.card.playerType
        }
    }
    RowLayout {
        width: parent.width
        spacing: Theme.gap

        PlayerFactTile {
            Layout.preferredWidth: 148
            label: "Fitness"

            FormattedIntTextPrefab {
                number: panel.facts.fitness
                startAt: 0
            }
            Tag {
                color: panel.facts.isTired ? Theme.negative : Theme.positive
                text: panel.facts.fitnessBlurb
            }
        }
        TapArea {
            id: leadership

            objectName: "leadership"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 148
            text: "Leadership"
            onClicked: panel.view.onClickLeadership()

            PlayerFactTile {
                anchors.fill: parent
                color: leadership.shade(Theme.card)
                label: leadership.text
                value: panel.facts.leadership

                Icon {
                    color: Theme.secondaryText
                    name: "help_outline"
                    size: 18
                }
            }
        }
    }
    Panel {
        spacing: Theme.margin

        Repeater {
            model: panel.facts.skills

            PlayerSkillNumericItem {
                required property var modelData

                width: parent.width
                skill: modelData
            }
        }
    }
}
