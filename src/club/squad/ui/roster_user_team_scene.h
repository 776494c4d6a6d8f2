#pragma once

#include "platform/engine/list_model.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// One player of the user's club, and the quick actions that he needs.
struct RosterItemUserTeam {
    Q_GADGET
    KIVO_FIELD(kivo::PlayerCard, card);
    KIVO_FIELD(bool, isCaptain);
    KIVO_FIELD(bool, isFirstSubstitute);
    KIVO_FIELD(bool, isTired);
    KIVO_FIELD(bool, isInjured);
    KIVO_FIELD(bool, isRetiring);
    KIVO_FIELD(bool, isContractDue);
    KIVO_FIELD(bool, hasBid);
};

// The user's squad in batting order. Its handlers take a place in that order.
class RosterUserTeamScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(RosterUserTeamSceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    // In the order of `RosterViewEnum`.
    KIVO_FIELD(QStringList, viewOptionsStrings, "Overall Ability", "Batting Ability", "Bowling Ability",
               "Current Fitness", "Leadership Style", "Contract Value", "Contract Expiry");
    KIVO_STATE(int, view);
    KIVO_STATE(int, placeBeingSwapped, -1);
    KIVO_STATE(int, playersMissing);
    // During a match the squad can only be looked at.
    KIVO_STATE(bool, isEditable);

    void refresh() override;

    Q_INVOKABLE void onChangeView(int option);
    Q_INVOKABLE void onClickPlayer(int place);

    Q_INVOKABLE void onClickSwap(int place);
    Q_INVOKABLE void swapPlaces(int place1, int place2);
    Q_INVOKABLE void onClickAssignCaptain(int place);

    Q_INVOKABLE void onClickBoostFitness(int place);
    Q_INVOKABLE void onClickHeal(int place);
    Q_INVOKABLE void onClickDontRetire(int place);
    Q_INVOKABLE void onClickContract(int place);
    Q_INVOKABLE void onClickRelease(int place);
    Q_INVOKABLE void onClickSell(int place);

protected:
    void onStart() override { refresh(); }
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    QAbstractItemModel* rows() { return &m_rows; }
    static std::shared_ptr<Player> playerAt(int place);

    ListModel<RosterItemUserTeam> m_rows;
};

} // namespace kivo
