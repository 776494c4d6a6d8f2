/*
 * Declares the market screen and the row type behind its list. QML reads the rows and the
 * countdown through constant pointers to members of the scene, and sends back row or view indexes
 * through the invokable methods.
 */
#pragma once

#include "platform/engine/list_model.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"
#include "shell/ticker/refresh_countdown.h"

namespace kivo {

// Cost, willingness and required reputation are computed when the row is built, so they stay as
// they were until the next refresh.
struct MarketRow {
    Q_GADGET
    KIVO_FIELD(kivo::PlayerCard, card);
    KIVO_FIELD(int, cost);
    KIVO_FIELD(bool, isWillingToSign);
    KIVO_FIELD(int, requiredReputation);

    // Not a declared field like the others; the click handlers use it to get from a row to its
    // player.
    std::shared_ptr<Player> player;
};

// The players on offer.
class MarketScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(MarketSceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(kivo::RefreshCountdown* countdown READ countdown CONSTANT)
    KIVO_STATE(QStringList, viewOptions);
    KIVO_STATE(int, viewIndex);

    Q_INVOKABLE void onSelectView(int index);
    Q_INVOKABLE void onClickProfile(int index);
    Q_INVOKABLE void onClickOffer(int index);
    Q_INVOKABLE void onClickRefreshNow();

    void onClickBack() override;
    void refresh() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    QAbstractItemModel* rows() { return &m_rows; }
    RefreshCountdown* countdown() { return &m_countdown; }

    ListModel<MarketRow> m_rows;
    RefreshCountdown m_countdown;
};

} // namespace kivo
