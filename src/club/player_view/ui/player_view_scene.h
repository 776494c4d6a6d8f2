/*
 * Declares the player view's state and the handlers for its buttons. The card and the facts are
 * copies of the held player, so changes to him show only after `refresh`.
 */
#pragma once

#include "club/player_view/ui/player_profile_facts.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// The profile of one player, of any club or of none.
class PlayerViewScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerViewSceneBase)
    KIVO_STATE(kivo::PlayerCard, card);
    KIVO_STATE(kivo::PlayerProfileFacts, facts);
    KIVO_STATE(bool, attributesViewLoaded);
    // Read once in `onStart`; `refresh` leaves it alone.
    KIVO_STATE(bool, isMatchInProgress);

    Q_INVOKABLE void onSelectPanel(bool isDetailsPanel);
    Q_INVOKABLE void onClickPlayerStats();
    Q_INVOKABLE void onClickEditName();
    Q_INVOKABLE void onClickReleasePlayer();
    Q_INVOKABLE void onClickOfferContract();
    Q_INVOKABLE void onClickLeadership();
    Q_INVOKABLE void onClickContractValueHelp();

    void onClickBack() override;
    void refresh() override;

protected:
    void onStart() override;

private:
    // Set in `onStart` and handed to the screens opened from here. `refresh` dereferences it, so
    // it must not be null.
    std::shared_ptr<Player> m_player;
};

} // namespace kivo
