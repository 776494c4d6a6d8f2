import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

PlayerViewSceneBase {
    id: scene

    SceneFrame {
        KivoPage {
            anchors.fill: parent

            PlayerHero {
                card: scene.card
                clubLogo: scene.facts.clubLogo
                clubName: scene.facts.clubName
            }
            RowLayout {
                width: parent.width
                spacing: Theme.gap

                ProfileAction {
                    glyph: "bar_chart"
                    text: "Statistics"
                    visible: scene.facts.clubName !== ""
                    onClicked: scene.onClickPlayerStats()
                }
                ProfileAction {
                    glyph: "edit"
                    text: "Edit"
                    onClicked: scene.onClickEditName()
                }
                ProfileAction {
                    enabled: !scene.isMatchInProgress
                    glyph: "logout"
                    text: "Release"
                    textColor: Theme.lightRed
                    visible: scene.facts.isUserTeamPlayer
                    onClicked: scene.onClickReleasePlayer()
                }
            }
            KivoToggle {
                currentIndex: scene.attributesViewLoaded ? 1 : 0
                options: ["Overview", "Details"]
                onSelected: index => scene.onSelectPanel(index === 1)
            }
            PlayerViewMainPanel {
                view: scene
                visible: !scene.attributesViewLoaded
            }
            PlayerViewAttributesPanel {
                view: scene
                visible: scene.attributesViewLoaded
            }
        }
    }

    component ProfileAction: SButton {
        Layout.fillWidth: true
        font.pixelSize: Theme.body
    }
}
