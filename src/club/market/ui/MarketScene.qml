import QtQuick
import Kivo.Controls
import Kivo.Club

MarketSceneBase {
    id: scene

    SceneFrame {
        showsBalances: true

        TimedList {
            anchors.fill: parent
            countdown: scene.countdown
            label: "New players available in"
            onRefreshClicked: scene.onClickRefreshNow()

            KivoDropdown {
                id: views

                objectName: "view"
                currentIndex: scene.viewIndex
                options: scene.viewOptions
                onSelected: index => scene.onSelectView(index)
            }
            KivoList {
                anchors { fill: parent; topMargin: views.height + Theme.gap }
                emptyText: "You have signed everyone on offer. New players are on their way."
                model: scene.rows
                retainScroll: true
                delegate: MarketItemPrefab {
                    required property int index

                    onOfferClicked: scene.onClickOffer(index)
                    onProfileClicked: scene.onClickProfile(index)
                }
            }
        }
    }
}
