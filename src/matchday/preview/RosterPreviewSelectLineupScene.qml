import QtQuick
import Kivo.Club
import Kivo.MatchDay

RosterPreviewSelectLineupSceneBase {
    RosterFrame {}
}
