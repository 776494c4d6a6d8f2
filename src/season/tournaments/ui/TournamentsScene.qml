import QtQuick
import Kivo.Controls
import Kivo.Season

TournamentsSceneBase {
    SceneFrame {
        KivoPage {
            anchors.fill: parent

            TournamentPrefab {}
            TournamentPrefab { isWeekend: true }
        }
    }
}
