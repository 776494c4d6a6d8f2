import QtQuick
import Kivo.Controls
import Kivo.Season

// Announces a promotion or a relegation, and fades away when it is acknowledged.
Item {
    id: summary

    required property EndSeasonSceneBase season
    readonly property color tint: season.isPromoted ? Theme.green : Theme.lightRed

    enabled: !leaving.running
    visible: opacity > 0

    FadeIn on opacity { id: coming; delay: 700; time: 800 }

    SequentialAnimation {
        id: leaving

        ScriptAction { script: coming.stop() }
        NumberAnimation { target: summary; property: "opacity"; to: 0; duration: 500 }
        ScriptAction { script: summary.season.onClickContinue() }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.page, Qt.alpha(summary.tint, 0.3)) }
            GradientStop { position: 0.75; color: Theme.page }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: summary.season.club.logo
            size: 148

            PrizeRays {
                anchors.centerIn: parent
                z: -1
                size: 300
                visible: summary.season.isPromoted
            }
        }

        FinalRank {
            anchors.horizontalCenter: parent.horizontalCenter
            rank: summary.season.rank
            size: 72
            superscript: summary.season.rankSuperscript
        }

        Paragraph {
            width: parent.width
            bottomPadding: 16
            color: summary.tint
            font.bold: true
            font.pixelSize: Theme.title
            text: summary.season.divisionChange
        }

        SButton {
            width: parent.width
            height: 48
            primary: true
            text: "Continue"
            onClicked: leaving.start()
        }
    }

    ConfettiEffect {
        anchors.fill: parent
        delay: 700
        visible: summary.season.isPromoted
    }
}
