import QtQuick
import Kivo.Controls
import Kivo.Shell

StartMenuBase {
    id: scene

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Rectangle {
        id: sky

        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: cards.top; bottomMargin: -24 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.bar }
            GradientStop { position: 0.75; color: Qt.darker(Theme.accent, 1.9) }
        }

        Picture {
            id: ground

            anchors.bottom: parent.bottom
            anchors.bottomMargin: -1
            width: parent.width
            height: width * 2 / 3
            path: "start/ground"
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(20, (sky.height - 150 - height) / 2 + 8)
        spacing: 4

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            path: Career.appLogo
            size: Math.min(160, sky.height * 0.3)
        }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 3
            font.pixelSize: Theme.huge
            text: Career.appName
        }

        KivoText {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.highlight
            font.pixelSize: Theme.large
            text: "Build your club. Rule T20 cricket."
        }
    }

    SettingsPrefab {
        anchors { top: parent.top; topMargin: 6; right: parent.right; rightMargin: 4 }
    }

    Column {
        id: cards

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap

        Repeater {
            model: scene.cards

            SaveGameSlotPrefab {
                width: cards.width
                onContinueClicked: scene.continueGame(index)
                onDeleteClicked: scene.clearGame(index)
                onNewGameClicked: scene.newGame(index)
                onRetryClicked: scene.asyncLoadStuff()
            }
        }
    }
}
