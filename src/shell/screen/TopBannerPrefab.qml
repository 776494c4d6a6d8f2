import QtQuick
import QtQuick.Layouts
import Kivo.Controls

// The header of a screen.
Rectangle {
    id: header

    property string title
    property string subText
    property bool showCoach: true
    property bool showsBalances: false
    property bool showsSettings: true

    signal assistantClicked

    implicitHeight: 56
    color: Theme.bar

    RowLayout {
        anchors { fill: parent; leftMargin: 10; rightMargin: 4 }
        spacing: Theme.gap

        TapArea {
            id: assistant

            objectName: "assistant"
            text: "Ask the coach"
            tooltip: text
            visible: header.showCoach
            onClicked: header.assistantClicked()

            CoachFace {
                anchors.centerIn: parent
                color: assistant.shade(Theme.portrait)
            }
        }

        Column {
            Layout.fillWidth: true

            Heading {
                width: parent.width
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.8
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.small
                text: header.title
            }

            Caption {
                width: parent.width
                font.pixelSize: Theme.small
                text: header.subText
                visible: text !== ""
            }
        }

        // The developer menu's entry takes this place, in developer mode, over the reach of the cash.
        Item {
            objectName: "developerSlot"
            z: 1
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            visible: Career.isDeveloperMode
        }

        Loader {
            active: header.showsBalances
            // The two figures are stacked closer than a finger is wide, so their touch areas reach past them: that of the
            // cash to the left, and that of the coins below the header.
            sourceComponent: Item {
                implicitWidth: Math.max(cash.implicitWidth, coins.implicitWidth)
                implicitHeight: header.height

                BankBalancePrefab {
                    id: cash

                    anchors.right: parent.right
                    width: Math.max(implicitWidth, 2 * coins.width + Theme.gap)
                    height: parent.height
                }

                CoinBalancePrefab {
                    id: coins

                    anchors { right: parent.right; top: parent.verticalCenter }
                }
            }
        }

        SettingsPrefab {
            visible: header.showsSettings
        }
    }
}
