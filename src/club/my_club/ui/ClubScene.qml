import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Club

ClubSceneBase {
    id: scene

    component Strength: RowLayout {
        property alias label: name.text
        property alias glyph: badge.glyph
        property alias tint: badge.tint
        property alias value: slider.value

        width: parent ? parent.width : 0
        spacing: 10

        GlyphBadge { id: badge; size: 30 }
        KivoText { id: name; Layout.preferredWidth: 92 }
        SliderWithTextPrefab { id: slider; fillColor: badge.tint }
    }

    SceneFrame {
        KivoPage {
            anchors.fill: parent

            ClubIdentity {
                club: scene.club
                managerName: scene.managerName
                onClubRenamed: name => scene.renameClub(name)
                onManagerRenamed: name => scene.renameManager(name)
                onColorClicked: scene.onClickEditColor()
            }

            Panel {
                spacing: 6

                Strength { label: "Reputation"; glyph: "star"; tint: Theme.gold; value: scene.reputation }
                Strength { label: "Players"; glyph: "groups"; tint: Theme.blue; value: scene.playerAbility }
                Strength { label: "Youth Academy"; glyph: "school"; tint: Theme.lightRed; value: scene.academyPercent }
                Strength { label: "Stadium"; glyph: "stadium"; tint: Qt.lighter(Theme.orange, 1.2); value: scene.stadiumPercent }
                Strength { label: "Training"; glyph: "fitness_center"; tint: Theme.green; value: scene.trainingPercent }
            }

            Panel {
                CoachPrefab {
                    coach: scene.coach
                    faceSize: 52

                    IconButton {
                        glyph: "swap_horiz"
                        text: "Change coach"
                        visible: scene.isCoachEditable
                        onClicked: Navigation.loadPickCoach()
                    }
                }
            }

            ActionTile {
                detail: "Records and history"
                glyph: "bar_chart"
                text: "Club Statistics"
                onClicked: Navigation.loadClubStats()
            }
        }
    }
}
