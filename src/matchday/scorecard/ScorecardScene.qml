import QtQuick
import Kivo.Controls
import Kivo.MatchDay

ScorecardSceneBase {
    id: scene

    component InningsTab: TapCard {
        id: tab

        required property var total

        width: (parent.width - Theme.gap) / 2
        height: 60
        enabled: total.score !== ""

        Picture { x: 8; y: 8; path: tab.total.club.logo; size: 44 }
        Caption { x: 60; y: 9; font.pixelSize: Theme.caption; text: tab.text }
        Heading { x: 60; y: 26; font.pixelSize: Theme.title; text: tab.total.score || "-" }
    }

    component Footnote: Column {
        property alias title: label.text
        property alias text: words.text

        width: parent.width
        topPadding: 2
        spacing: 2
        visible: text !== ""

        SectionLabel { id: label }
        Note { id: words; width: parent.width; color: Theme.text; font.pixelSize: Theme.caption }
    }

    SceneFrame {
        lowerBar.isBackPrimary: scene.leadsOn

        Row {
            id: tabs

            width: parent.width
            spacing: Theme.gap

            InningsTab {
                selected: !scene.showsSecondInnings
                text: "1st Innings"
                total: scene.result.first
                onClicked: scene.loadInnings(false)
            }

            InningsTab {
                selected: scene.showsSecondInnings
                text: "2nd Innings"
                total: scene.result.second
                onClicked: scene.loadInnings(true)
            }
        }

        MultiTextFadeablePrefab {
            id: summary

            y: tabs.height
            width: parent.width
            height: 38
            color: Theme.gold
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: Theme.small
            strings: scene.summary
        }

        KivoPage {
            anchors { fill: parent; topMargin: summary.y + summary.height }

            Panel {
                Heading {
                    width: parent.width
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.small
                    text: scene.battingSummary
                }

                ScorecardTable {
                    columns: ["R", "B", "4s", "6s", "SR"]
                    lines: scene.batters
                    title: "Batting"
                }

                Footnote { text: scene.yetToBat; title: "Yet to bat" }
                Footnote { text: scene.fallOfWickets; title: "Fall of wickets" }
                SectionLabel { color: Theme.text; text: scene.extrasText }
            }

            Panel {
                ScorecardTable {
                    columns: ["O", "R", "W", "Econ"]
                    columnWidth: 44
                    lines: scene.bowlers
                    mainColumn: 2
                    title: "Bowling"
                }

                Caption {
                    text: "No ball has been bowled yet."
                    visible: scene.bowlers.length === 0
                }
            }
        }
    }
}
