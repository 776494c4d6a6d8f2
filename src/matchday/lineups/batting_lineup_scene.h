#pragma once

#include "matchday/cards/match_cards.h"
#include "platform/engine/list_model.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

struct RosterItemBatter {
    Q_GADGET
    KIVO_FIELD(kivo::BatterCard, batter);
    KIVO_FIELD(bool, hasComeIn);
    KIVO_FIELD(bool, canMoveUp);
    KIVO_FIELD(bool, canMoveDown);
};

// The batting order of the innings in play. Those who have not come in can change places.
class BattingLineupScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(BattingLineupSceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    void refresh() override;

    Q_INVOKABLE void swapPlaces(int place1, int place2);
    Q_INVOKABLE void onClickViewProfile(int place);

protected:
    void onStart() override { refresh(); }
    std::string getAssistantOverlayText() const override;

private:
    QAbstractItemModel* rows() { return &m_rows; }

    ListModel<RosterItemBatter> m_rows;
};

} // namespace kivo
