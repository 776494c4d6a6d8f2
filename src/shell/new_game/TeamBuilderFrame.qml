import QtQuick
import Kivo.Controls
import Kivo.Shell

// The page of the `TeamBuilderScene` that it is put in. `fields` go between the club's name and the currency.
SceneFrame {
    id: frame

    readonly property TeamBuilderScene builder: parent as TeamBuilderScene
    property alias fields: extra.data

    isNextEnabled: builder.clubName !== ""

    KivoPage {
        id: page

        anchors.fill: parent

        Item {
            width: parent.width
            height: Math.max(220, page.height - form.height - Theme.gap)

            TintedCard {
                anchors.fill: parent
                radius: 16
                tint: Theme.accent
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 6

                TeamLogoSelectPrefab {
                    width: parent.width
                    height: Math.min(204, parent.parent.height - 84)
                    logos: frame.builder.logos
                    offset: frame.builder.logoIndex
                    onSelected: index => frame.builder.onNewLogoSelected(index)
                }

                Heading {
                    x: Theme.margin
                    width: parent.width - 2 * x
                    height: 26
                    font.pixelSize: Theme.title
                    horizontalAlignment: Text.AlignHCenter
                    text: frame.builder.clubName
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 21
                        height: 14
                        path: frame.builder.homeFlag
                    }

                    KivoText {
                        text: frame.builder.homeTown
                    }
                }
            }
        }

        Column {
            id: form

            width: parent.width
            spacing: Theme.gap

            LabelledField {
                label: "Club name"

                KivoTextField {
                    objectName: "teamName"
                    placeholderText: "Name your club"
                    text: frame.builder.clubName
                    onTextEdited: frame.builder.onTeamNameChanged(text)
                }
            }

            Row {
                id: extra

                width: parent.width
                spacing: Theme.gap
            }

            LabelledField {
                label: "Currency"

                KivoDropdown {
                    objectName: "currency"
                    currentIndex: frame.builder.currencyIndex
                    options: frame.builder.currencyOptions
                    onSelected: index => frame.builder.onCurrencyChanged(index)
                }
            }
        }
    }
}
