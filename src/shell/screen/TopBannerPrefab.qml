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

        Loader {
            active: header.showsBalances
            sourceComponent: Column {
                width: Math.max(cash.implicitWidth, coins.implicitWidth)

                BankBalancePrefab {
                    id: cash

                    width: parent.width
                    height: header.height / 2
                }

                CoinBalancePrefab {
                    id: coins

                    width: parent.width
                    height: header.height / 2
                }
            }
        }

        SettingsPrefab {
            visible: header.showsSettings
        }
    }
}
