#pragma once

#include "club/training/ui/training_pack_look.h"
#include "platform/engine/list_model.h"
#include "shell/navigation/scene_inputs.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// Lets the user pick one of his players, and hands him to whoever asked.
class PlayerSelectScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerSelectSceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    KIVO_STATE(kivo::TrainingPackLook, pack);

    // Opens the screen for a pack that has been bought or won. It has no Back, and the career keeps the pack
    // until it is applied.
    static void loadForPack(const std::shared_ptr<TrainingItem>& item);
    static void showNoPlayersNotice();

    Q_INVOKABLE void onClickProfile(int index);
    Q_INVOKABLE void onClickSelect(int index);

    bool canGoBack() const override { return m_selection.showBackButton; }
    void refresh() override;

protected:
    void onStart() override;

private:
    QAbstractItemModel* rows() { return &m_rows; }

    SceneInputs::PlayerSelect& m_selection = sceneInputs().playerSelect;
    ListModel<PlayerCard> m_rows;
};

} // namespace kivo
