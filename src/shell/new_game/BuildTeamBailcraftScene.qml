import QtQuick
import Kivo.Controls
import Kivo.Shell

BuildTeamBailcraftSceneBase {
    TeamBuilderFrame {}
}
