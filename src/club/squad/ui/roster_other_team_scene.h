/*
 * Declares the row type and the scene that show another team's players to QML. onStart fills the
 * model, and a click comes back with the row's place, from which the scene finds the player.
 */
#pragma once

#include "platform/engine/list_model.h"
#include "shell/displays/club_look.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

struct RosterItemOtherTeam {
    Q_GADGET
    KIVO_FIELD(kivo::PlayerCard, card);
    KIVO_FIELD(bool, isCaptain);

    // Not a KIVO_FIELD: it is there for onClickPlayer, which needs the player and not his card.
    std::shared_ptr<Player> player;
};

// Another club's starting eleven.
class RosterOtherTeamScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(RosterOtherTeamSceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    KIVO_STATE(kivo::ClubLook, club);
    KIVO_STATE(QString, home);

    Q_INVOKABLE void onClickPlayer(int place);

protected:
    void onStart() override;

private:
    QAbstractItemModel* rows() { return &m_rows; }

    ListModel<RosterItemOtherTeam> m_rows;
};

} // namespace kivo
