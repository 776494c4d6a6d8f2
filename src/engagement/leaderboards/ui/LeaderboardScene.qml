import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Engagement

LeaderboardSceneBase {
    id: scene

    SceneFrame {
        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            TintedCard {
                Layout.fillWidth: true
                implicitHeight: 84
                tint: scene.club.color

                RowLayout {
                    anchors { fill: parent; margins: Theme.margin }
                    spacing: 10

                    Picture {
                        path: scene.club.logo
                        size: 56
                    }
                    Column {
                        Layout.fillWidth: true
                        spacing: 2

                        Heading {
                            width: parent.width
                            font.pixelSize: Theme.subtitle
                            text: scene.club.name
                        }
                        Caption {
                            width: parent.width
                            text: "Daily challenges earn points"
                        }
                    }
                    CoinAmount {
                        number: scene.points
                        picture: "effects/star"
                        size: Theme.title
                        startAt: 0
                    }
                }
            }
            KivoToggle {
                Layout.fillWidth: true
                currentIndex: panel.isAllTime ? 1 : 0
                options: ["This Week", "All Time"]
                onSelected: index => panel.showTable(index === 1)
            }
            LeaderboardPanel {
                id: panel

                Layout.fillWidth: true
                Layout.fillHeight: true
                userLogo: scene.club.logo
            }
        }
    }
}
