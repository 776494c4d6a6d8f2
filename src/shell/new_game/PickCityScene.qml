import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.Shell

PickCitySceneBase {
    id: scene

    SceneFrame {
        Card {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: field.top; bottomMargin: Theme.margin }
            color: Qt.darker(Theme.accent, 3.4)
            radius: 16

            Column {
                id: question

                y: 20
                width: parent.width
                spacing: 2

                Heading {
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.pixelSize: Theme.title
                    text: "Where is your home ground?"
                }

                PartlyBoldText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.highlight
                    text: scene.cityOptions.length + " cities to choose from"
                }
            }

            CountryMap {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: question.height / 2
                place: scene.place
                size: parent.width - 24
            }
        }

        LabelledField {
            id: field

            anchors.bottom: parent.bottom
            label: "Home city"

            RowLayout {
                width: parent.width
                spacing: Theme.gap

                IconButton {
                    enabled: scene.cityIndex > 0
                    glyph: "chevron_left"
                    text: "Previous city"
                    onClicked: scene.onNewCitySelected(scene.cityIndex - 1)
                }

                KivoDropdown {
                    objectName: "city"
                    Layout.fillWidth: true
                    currentIndex: scene.cityIndex
                    options: scene.cityOptions
                    onSelected: index => scene.onNewCitySelected(index)
                }

                IconButton {
                    enabled: scene.cityIndex + 1 < scene.cityOptions.length
                    glyph: "chevron_right"
                    text: "Next city"
                    onClicked: scene.onNewCitySelected(scene.cityIndex + 1)
                }
            }
        }
    }
}
