import QtQuick
import Kivo.Controls
import Kivo.Club

MerchandiseSceneBase {
    id: scene

    SceneFrame {
        KivoPage {
            id: page

            anchors.fill: parent

            ShopWindow {
                width: parent.width
                height: Math.max(260, Math.min(420, page.height - income.height - fame.height - 2 * page.spacing))
                club: scene.club
            }

            Panel {
                id: income

                MoneyFigure {
                    width: parent.width
                    alignment: Text.AlignHCenter
                    label: "Income per match"
                    money.startAt: 0
                    number: scene.incomePerMatch
                    size: Theme.huge
                }

                ValueRow {
                    label: "Earned this season"

                    MoneyTextPrefab { number: scene.incomeThisSeason }
                }
            }

            Panel {
                id: fame

                Heading { text: "Reputation" }
                ReputationSlider { width: parent.width; value: scene.reputation }

                Note {
                    width: parent.width
                    text: "The shop pays out after every match, home or away. The better known your club is, the more it sells."
                }
            }
        }
    }
}
