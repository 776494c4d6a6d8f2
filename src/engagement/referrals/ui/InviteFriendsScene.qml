import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Engagement

InviteFriendsSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        TintedCard {
            id: invitation

            width: parent.width
            height: pitch.height + 2 * Theme.margin
            tint: Theme.blue

            Column {
                id: pitch

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                spacing: Theme.margin

                RowLayout {
                    width: parent.width
                    spacing: Theme.margin

                    Picture {
                        path: "icons/coins/sack"
                        size: 60
                    }
                    Column {
                        Layout.fillWidth: true
                        spacing: 2

                        Heading {
                            font.pixelSize: Theme.title
                            text: "Bring your friends"
                        }
                        Note {
                            width: parent.width
                            color: Theme.text
                            text: "Your club is rewarded when they join through your link."
                        }
                    }
                }
            }
        }
        InviteFriendsLoadablePanel {
            anchors { fill: parent; topMargin: invitation.height + Theme.gap; bottomMargin: share.height + Theme.gap }
        }
        // Below the rewards, where the assistant tells the player to look for it.
        SButton {
            id: share

            anchors.bottom: parent.bottom
            width: parent.width
            glyph: "share"
            primary: true
            text: "Share your link"
            onClicked: scene.onClickShare()
        }
    }
}
