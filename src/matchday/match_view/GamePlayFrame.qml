import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.MatchDay

// The frame of a `GamePlayScene`. What is put in it goes between the last six balls and the bowler.
SceneFrame {
    id: frame

    default property alias cards: cardColumn.data
    readonly property GamePlayScene view: parent as GamePlayScene
    // Bound to the view itself, the fade would start again with every ball.
    readonly property bool playsIntro: view.playsIntro
    // A short window closes up the gaps, and leaves their room to the ground.
    readonly property bool isShort: height < 690
    readonly property real gap: isShort ? 4 : Theme.gap
    // The button that leads to the batting order or the bowling plan.
    property alias lineupButton: lineup
    // Stands in the bowler's place while the over has none.
    property alias withoutBowler: noBowler.data

    lowerBar.visible: false
    margin: 0

    Connections {
        target: frame.view

        function onBallBowled(flashColor: color, flashes: int) {
            commentary.flash(flashColor, flashes)
            last6Balls.popNewest()
        }

        function onHeadlinesRestored() {
            commentary.restore()
        }
    }

    Loader {
        anchors.fill: parent
        active: frame.playsIntro && matchUX.opacity < 1
        sourceComponent: FieldAnimationPrefab { view: frame.view }
    }

    Item {
        id: matchUX

        anchors.fill: parent
        opacity: frame.playsIntro ? 0 : 1
        visible: opacity > 0

        FadeIn on opacity { delay: 9700; time: 500; running: frame.playsIntro }

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin; topMargin: 4; bottomMargin: bar.height + frame.gap }
            spacing: frame.gap

            ScoreHeader {
                Layout.fillWidth: true
                Layout.preferredHeight: frame.isShort ? 52 : 60
                view: frame.view
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Field {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * (Theme.touch + 6), parent.height)
                    diagram: frame.view.field
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gap

                    IconButton { glyph: "list_alt"; text: "Scorecard"; onClicked: frame.view.onClickFullScorecard() }
                    IconButton { id: lineup; glyph: "format_list_numbered" }
                }

                Column {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: Theme.gap

                    IconButton { glyph: "groups"; text: "Opposition"; onClicked: frame.view.onClickViewOpposition() }
                    IconButton { glyph: "table_chart"; text: "Standings"; onClicked: frame.view.onClickStandings() }
                }
            }

            CommentaryLine {
                id: commentary

                objectName: "commentary"
                Layout.fillWidth: true
                Layout.preferredHeight: frame.isShort ? 28 : 32
                text: frame.view.ballDescription
            }

            Last6Balls {
                id: last6Balls

                Layout.alignment: Qt.AlignHCenter
                marks: frame.view.last6Balls
            }

            Column {
                id: cardColumn

                Layout.fillWidth: true
                spacing: frame.gap
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: bowler.implicitHeight

                BowlerAvatarPrefab {
                    id: bowler

                    anchors.fill: parent
                    bowler: frame.view.bowler
                    visible: frame.view.hasBowler
                    onClicked: frame.view.onClickBowler()
                }

                Item {
                    id: noBowler

                    anchors.fill: parent
                    visible: !frame.view.hasBowler
                }
            }
        }

        MatchButtonBar {
            id: bar

            anchors.bottom: parent.bottom
            width: parent.width
            view: frame.view
        }
    }
}
