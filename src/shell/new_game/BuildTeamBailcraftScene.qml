import QtQuick
import Kivo.Shell

BuildTeamBailcraftSceneBase {
    TeamBuilderFrame {}
}
