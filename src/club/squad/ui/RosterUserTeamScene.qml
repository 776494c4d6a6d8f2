import QtQuick
import Kivo.Club

RosterUserTeamSceneBase {
    RosterFrame {}
}
