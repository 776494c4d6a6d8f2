/*
 * Declares what QML sees of the invitation screen: the rows of the reward list, the panel that
 * fills them, and the scene with its share button. QML reads the rows through the `rewards` model
 * and passes a row's index back to `onClickClaim`.
 */
#pragma once

#include "platform/engine/list_model.h"
#include "shell/controls/kivo_loadable_panel.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

struct InviteRewardRow {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(int, friends);
    KIVO_FIELD(int, money);
    KIVO_FIELD(int, coins);
    KIVO_FIELD(bool, isClaimable);
    KIVO_FIELD(bool, isClaimed);
};

// How many friends have joined, and the rewards for them.
class InviteFriendsLoadablePanel : public kivo::KivoLoadablePanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(InviteFriendsLoadablePanelBase)
    Q_PROPERTY(QAbstractItemModel* rewards READ rewards CONSTANT)
    KIVO_STATE(int, numFriendsInvited);
    KIVO_STATE(double, progress);

    Q_INVOKABLE void onClickClaim(int index);

protected:
    void onStart() override;
    Task<> onLoadAsync() override;

private:
    void showCount(int friends);
    QAbstractItemModel* rewards() { return &m_rewards; }

    // `rewards` is a CONSTANT property that hands out this member's address, so the model must
    // stay the same object. New data goes in through `setRows`.
    ListModel<InviteRewardRow> m_rewards;
};

class InviteFriendsScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(InviteFriendsSceneBase)

public:
    Q_INVOKABLE static void onClickShare();

protected:
    std::string getAssistantOverlayText() const override;
};

} // namespace kivo
