import QtQuick
import Kivo.Controls
import Kivo.Club

Column {
    id: item

    required property int index
    required property var row
    required property RosterUserTeamSceneBase squad
    readonly property bool isBeingSwapped: squad.placeBeingSwapped === index

    // Few players need anything, so the button is made only while it is `active`.
    component Need: Loader {
        id: need

        property string glyph
        property string text

        signal clicked

        visible: active
        sourceComponent: Component {
            SButton {
                font.pixelSize: Theme.body
                glyph: need.glyph
                inset: 4
                text: need.text
                onClicked: need.clicked()
            }
        }
    }

    width: ListView.view.width

    SectionLabel {
        width: parent.width
        height: 36
        bottomPadding: Theme.gap
        horizontalAlignment: Text.AlignHCenter
        text: "Substitutes"
        visible: item.row.isFirstSubstitute
    }

    RosterItem {
        width: parent.width
        areBannersClickable: item.squad.isEditable
        card: item.row.card
        isCaptain: item.row.isCaptain
        place: item.index
        selected: item.isBeingSwapped
        showsActions: item.squad.isEditable
        onClicked: item.squad.onClickPlayer(item.index)

        RosterButton {
            id: swap

            objectName: "swap"
            enabled: !item.isBeingSwapped
            playDragSound: true
            text: "Swap"
            onClicked: item.squad.onClickSwap(item.index)

            Icon {
                anchors.centerIn: parent
                name: "swap_vert"
                size: 20

                RotationAnimation on rotation {
                    alwaysRunToEnd: true
                    from: 0
                    to: 180
                    duration: 700
                    loops: Animation.Infinite
                    running: item.squad.placeBeingSwapped >= 0 && swap.enabled
                }
            }
        }

        RosterButton {
            glyph: "expand_less"
            playDragSound: true
            text: "Move up"
            visible: item.index > 0
            onClicked: item.squad.swapPlaces(item.index, item.index - 1)
        }

        RosterButton {
            glyph: "expand_more"
            playDragSound: true
            text: "Move down"
            visible: item.index + 1 < item.ListView.view.count
            onClicked: item.squad.swapPlaces(item.index, item.index + 1)
        }

        RosterButton {
            glyph: "star_border"
            text: "Make captain"
            visible: !item.row.isCaptain
            onClicked: item.squad.onClickAssignCaptain(item.index)
        }

        Need {
            active: item.row.isInjured
            glyph: "healing"
            text: "Heal"
            onClicked: item.squad.onClickHeal(item.index)
        }

        Need {
            active: item.row.isTired
            glyph: "flash_on"
            text: "Boost"
            onClicked: item.squad.onClickBoostFitness(item.index)
        }

        Need {
            active: item.row.hasBid
            glyph: "swap_horiz"
            text: "Sell"
            onClicked: item.squad.onClickSell(item.index)
        }

        Need {
            active: item.row.isContractDue
            glyph: "description"
            text: "Renew"
            onClicked: item.squad.onClickContract(item.index)
        }

        Need {
            active: item.row.isContractDue
            glyph: "exit_to_app"
            text: "Release"
            onClicked: item.squad.onClickRelease(item.index)
        }

        Need {
            active: item.row.isRetiring
            glyph: "replay"
            text: "Don't Retire"
            onClicked: item.squad.onClickDontRetire(item.index)
        }
    }
}
