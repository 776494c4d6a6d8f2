import QtQuick
import Kivo.Controls
import Kivo.Club

MerchandiseSceneBase {
    id: scene

    SceneFrame {
        KivoPage {
            anchors.fill: parent

            ShopWindow {
                width: parent.width
                club: scene.club
            }

            Panel {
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
                Heading { text: "Reputation" }
                ReputationSlider { width: parent.width; value: scene.reputation }

                Caption {
                    width: parent.width
                    text: "The shop pays out after every match, home or away. The better known your club is, the more it sells."
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
