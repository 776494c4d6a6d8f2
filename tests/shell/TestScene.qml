import QtQuick
import Kivo.Controls
import Kivo.Tests

TestSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        KivoPage {
            anchors.fill: parent

            KivoDropdown {
                options: ["Overall", "Batting", "Bowling"]
                onSelected: index => currentIndex = index
            }

            KivoToggle {
                options: ["This Week", "All Time"]
                onSelected: index => { currentIndex = index; scene.report("tab " + index) }
            }

            Panel {
                EditableLevelBar {
                    width: parent.width
                    label: "level"
                    level: 7
                    onSliderChanged: value => { level = value; scene.report("level " + value) }
                }

                SliderWithTextPrefab { objectName: "slider"; width: parent.width; useSliderDefaultColors: true; value: 73 }
                PercentSlider { objectName: "percent"; width: parent.width; value: 41 }
                ProgressDotsBar { width: parent.width; endText: "End"; progress: 0.6; startText: "Start" }
                ValueRow { label: "Debt"; MoneyTextPrefab { number: -1500 } }

                Row {
                    spacing: 24

                    MeterPrefab { percent: 62 }
                    RadialSliderPrefab { objectName: "ring"; value: 37 }
                    LoadingBar { width: 80 }
                    Icon { objectName: "clockwise"; name: "sync"; Spin on rotation {} }
                    Icon { objectName: "anticlockwise"; name: "sync"; Spin on rotation { rotateClockwise: false } }
                }
            }

            KivoSlideablePanel {
                title: "Options"

                KivoCheckbox { text: "Stop on wickets"; onClicked: { isOn = !isOn; scene.report("on " + isOn) } }
                KivoSelector { options: ["Slow", "Fast"].map(label => ({ label, picture: "" })); onSelected: index => { currentIndex = index; scene.report("speed " + index) } }
            }

            NameBeingEditedPrefab { label: "club name"; name: "Tigers"; onSaved: newName => name = newName }
            SButton { text: "Raise"; repeatsWhenHeld: true; onHeldDown: scene.report("held"); onHeldDownComplete: scene.report("released") }
            SButton { text: "Fail"; glyph: "warning"; onClicked: scene.fail() }

            KivoList {
                objectName: "rows"
                width: parent.width
                height: 150
                model: 40
                retainScroll: true
                delegate: SButton {
                    required property int index

                    text: "Row " + index
                    onClicked: scene.report(text)
                }
            }
        }
    }
}
