/*
 * Declares the scene's steps, the state shown in them and the price boxes, which reach the layout
 * as a list model. The bid's details are copied at the start, so they can still be shown once the
 * bid is closed.
 */
#pragma once

#include "platform/engine/list_model.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// One price that the user can ask. Its colour marks the selection, so a new selection replaces the
// rows.
struct BidBoxRow {
    Q_GADGET
    KIVO_FIELD(int, amount);
    KIVO_FIELD(QColor, background);
};

// Another club's bid for one of the user's players, which he accepts or haggles over.
class PlayerTransferNegotiationScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerTransferNegotiationSceneBase)
    Q_PROPERTY(QAbstractItemModel* bidBoxes READ bidBoxes CONSTANT)

public:
    // `BID` leads to `SOLD` or to `NEGOTIATION`, and that to `SOLD` or `TALKS_FAILED`. `WAITING`
    // comes before each of them but `NEGOTIATION`, which begins at once.
    enum Step { WAITING, BID, NEGOTIATION, SOLD, TALKS_FAILED };
    Q_ENUM(Step)

    KIVO_STATE(Step, step, WAITING);
    KIVO_STATE(kivo::PlayerCard, card);
    KIVO_STATE(QString, interestedTeamName);
    KIVO_STATE(QString, interestedTeamLogo);
    KIVO_STATE(int, bidAmount);
    KIVO_STATE(QString, description);
    // -1 until a box is selected.
    KIVO_STATE(int, selectedBox, -1);
    // In percent, for the box last selected.
    KIVO_STATE(int, probabilityOfAcceptance);
    // The bid or the price asked, set just before the news of the sale is announced.
    KIVO_STATE(int, transferAmount);

    Q_INVOKABLE void onClickAcceptBid();
    Q_INVOKABLE void onClickNegotiate();
    Q_INVOKABLE void onSelectBox(int index);
    Q_INVOKABLE void onClickAskPrice();

    void onClickBack() override;

protected:
    void onStart() override;

private:
    // False, with an alert, during a match.
    static bool mayAnswerBid();
    void announceSale(int amount);
    void announce(Step next, const QString& text);

    QAbstractItemModel* bidBoxes() { return &m_bidBoxes; }

    std::shared_ptr<Player> m_player;
    ListModel<BidBoxRow> m_bidBoxes;
};

} // namespace kivo
