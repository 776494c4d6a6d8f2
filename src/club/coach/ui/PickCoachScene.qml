import QtQuick
import Kivo.Controls
import Kivo.Club

PickCoachSceneBase {
    id: scene

    SceneFrame {
        showsBalances: scene.hasCoins

        KivoList {
            id: list

            anchors.fill: parent
            model: scene.coaches
            delegate: CoachOption {
                required property int index

                width: list.width
                enabled: scene.hasCoins || !isLocked
                selected: index === scene.selectedIndex
                onClicked: scene.selectedIndex = index
                onHeightChanged: if (selected) list.positionViewAtIndex(index, ListView.Contain)
            }

            FadeIn on opacity {}
        }
    }
}
