import QtQuick
import Kivo.Controls
import Kivo.Club

LoansSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        KivoPage {
            anchors.fill: parent

            Repeater {
                model: scene.loans

                LoanPrefab {
                    required property int index

                    onClicked: scene.onClickLoan(index)
                }
            }

            Paragraph {
                width: parent.width
                font.pixelSize: Theme.body
                text: "An instalment is taken after every match, even if it puts the club in the red. A club in the red cannot play."
            }
        }
    }
}
