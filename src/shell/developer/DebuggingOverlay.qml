import QtQuick
import Kivo.Controls
import Kivo.Shell

DebuggingOverlayBase {
    id: menu

    component Command: SButton {
        width: (parent.width - Theme.gap) / 2
        font.pixelSize: Theme.body
    }

    title: "Developer Menu"

    OverlayFrame {
        footer: SButton {
            objectName: "acknowledge"
            width: parent.width
            primary: true
            text: "Close"
            onClicked: menu.onClickClose()
        }

        Grid {
            width: parent.width
            columns: 2
            enabled: menu.canUseShortcuts
            spacing: Theme.gap

            Command { text: "Simulate match"; onClicked: menu.onClickSimulateMatch() }
            Command { text: "Simulate season"; onClicked: menu.onClickSimulateSeason() }
            Command { text: "Champions league"; onClicked: menu.onClickTriggerCL() }
            Command { text: "Weekend points"; onClicked: menu.onClickGetPointsForWeekendLeague() }
            Command { text: "Renew contracts"; onClicked: menu.onClickRenewAllContracts() }
            Command { text: "Retire a player"; onClicked: menu.onClickTriggerRetirement() }
            Command { text: "Sign a player"; onClicked: menu.onClickSignPlayer() }
            Command { text: "Transfer offer"; onClicked: menu.onClickTransferPlayer() }
            Command { text: "Avatar sandbox"; onClicked: Navigation.loadAvatarSandbox() }
            Command { text: "Screenshot"; onClicked: menu.onClickTakeScreenshot() }
        }

        Row {
            width: parent.width
            spacing: Theme.gap

            KivoTextField {
                id: date

                width: parent.width - setDate.width - Theme.gap
                placeholderText: "Trusted time"
                text: menu.dateTime
            }

            SButton {
                id: setDate

                text: "Set"
                onClicked: menu.onClickSetDateTime(date.text)
            }
        }

        Column {
            width: parent.width

            Repeater {
                model: menu.flags.length

                KivoCheckbox {
                    required property int index

                    isOn: menu.flags[index].isOn
                    text: menu.flags[index].label
                    onClicked: menu.onClickFlag(index)
                }
            }
        }
    }
}
