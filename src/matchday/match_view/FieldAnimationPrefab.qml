import QtQuick
import Kivo.Controls
import Kivo.MatchDay

// The opening of an innings: the fielders spread out, and the batters walk to the middle. It lasts 9.9 s.
Item {
    id: intro

    required property GamePlayScene view
    readonly property int gate: Math.floor(10 * Math.random())

    component Walker: Fielder {
        id: walker

        property point goal
        property int leavesAt
        property int walkTime

        width: 14

        SequentialAnimation on place {
            PauseAnimation { duration: walker.leavesAt }
            PropertyAnimation { to: walker.goal; duration: walker.walkTime; easing.type: Easing.OutQuad }
        }
    }

    component Opener: Walker {
        property real start

        leavesAt: 3000
        place: Qt.point(start, -Math.sqrt(155 * 155 - start * start))
        walkTime: 4000

        FadeIn on opacity { delay: 2500; time: 200 }
    }

    SequentialAnimation on opacity {
        PauseAnimation { duration: 3000 }
        ScriptAction { script: Sounds.play(Sounds.APPLAUSE) }
        PauseAnimation { duration: 6700 }
        NumberAnimation { to: 0; duration: 200 }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        Column {
            width: parent.width
            spacing: Theme.gap

            FadeIn on opacity { delay: 300; time: 200 }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.margin

                Picture { path: intro.view.battingClub.logo; size: 48 }
                Heading { height: 48; font.pixelSize: Theme.title; text: intro.view.target > 0 ? "SECOND INNINGS" : "FIRST INNINGS" }
                Picture { path: intro.view.bowlingClub.logo; size: 48 }
            }

            Paragraph {
                width: parent.width
                color: Theme.gold
                font.bold: true
                text: intro.view.target + " runs to win"
                visible: intro.view.target > 0
            }
        }

        Ground {
            width: parent.width

            FadeIn on opacity { delay: 1300; time: 200 }

            Repeater {
                model: intro.view.field.fielders.length

                Walker {
                    required property int index

                    color: intro.view.bowlingClub.color
                    goal: intro.view.field.fielders[index]
                    leavesAt: 1500
                    walkTime: 2500

                    FadeIn on opacity { delay: 1500; time: 500 }
                }
            }

            Opener { color: intro.view.battingClub.color; goal: Qt.point(0, 18); start: intro.gate }
            Opener { color: intro.view.battingClub.color; goal: Qt.point(9, -17); start: intro.gate + 5 }
        }

        Paragraph {
            width: parent.width
            text: "The players are walking out..."

            FadeIn on opacity { delay: 1300; time: 200 }
        }

        Paragraph {
            width: parent.width
            text: "Looks like we're ready."

            FadeIn on opacity { delay: 7200; time: 200 }
        }

        Paragraph {
            width: parent.width
            color: Theme.text
            font.bold: true
            font.pixelSize: Theme.title
            text: "Let's play!"

            FadeIn on opacity { delay: 8000; time: 200 }
        }
    }
}
