import QtQuick
import Kivo.Controls
import Kivo.Club

YouthAcademyCandidatesSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        TimedList {
            anchors.fill: parent
            countdown: scene.countdown
            label: "New players available in"
            onRefreshClicked: scene.onClickRefreshNow()

            KivoList {
                anchors.fill: parent
                emptyText: "Your scouts are out looking for players."
                model: scene.rows
                delegate: YouthCandidatePrefab {
                    required property int index

                    onSignClicked: scene.onClickSign(index)
                }
            }
        }
    }
}
