import QtQuick
import QtQuick.Layouts
import Kivo.Controls
import Kivo.MatchDay

FieldingTacticsSceneBase {
    id: scene

    SceneFrame {
        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            KivoToggle {
                Layout.fillWidth: true
                currentIndex: scene.batter
                options: scene.batters
                visible: !scene.isEditing
                onSelected: index => scene.onSelectBatter(index)
            }

            Paragraph {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                text: "Drag a fielder to move him."
                visible: scene.isEditing
            }

            RowLayout {
                spacing: Theme.gap

                KivoDropdown {
                    objectName: "fields"
                    Layout.fillWidth: true
                    currentIndex: scene.fieldIndex
                    options: scene.fieldNames
                    visible: !scene.isEditing
                    onSelected: index => scene.onSelectNewField(index)
                }

                SButton {
                    glyph: "edit"
                    text: "Edit"
                    visible: !scene.isEditing
                    onClicked: {
                        input.text = scene.field.name
                        scene.onClickEdit()
                    }
                }

                KivoTextField {
                    id: input

                    Layout.fillWidth: true
                    placeholderText: "Field name"
                    visible: scene.isEditing
                }

                SButton {
                    enabled: input.text.trim() !== ""
                    glyph: "check"
                    primary: true
                    text: "Save"
                    visible: scene.isEditing
                    onClicked: scene.saveField(input.text)
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                EditableField {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height)
                    diagram: scene.field
                    isEditable: scene.isEditing
                    positionName: scene.positionName
                    onDragStarted: fielder => scene.onBeginDrag(fielder)
                    onDragged: place => scene.onDrag(place)
                    onDragEnded: scene.onEndDrag()
                }
            }

            Panel {
                Layout.fillWidth: true
                spacing: 4

                Heading {
                    text: scene.field.description
                }

                ValueRow {
                    label: scene.batters[scene.batter] ?? ""
                    value: scene.batsmanStyle
                }

                ValueRow {
                    label: "Outside the circle"
                    value: scene.field.outsideTheCircle + " / " + scene.field.allowedOutsideTheCircle
                    valueColor: scene.field.outsideTheCircle > scene.field.allowedOutsideTheCircle ? Theme.red : Theme.text
                }
            }
        }
    }
}
