/*
 * Holds what the training screen shows and the actions it accepts. The two lists are copies made
 * from the career's Training, so a change goes to Training first and reaches the screen when the
 * rows are rebuilt. The countdown prompts a rebuild of the pack rows.
 */
#pragma once

#include "club/training/ui/training_pack_look.h"
#include "club/ui/facility_status.h"
#include "platform/engine/list_model.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"
#include "shell/ticker/refresh_countdown.h"

namespace kivo {

// One slot of the facility as the screen shows it. When isOccupied is false the other fields are
// left at their defaults and mean nothing.
struct TrainingSlotRow {
    Q_GADGET
    KIVO_FIELD(bool, isOccupied);
    KIVO_FIELD(kivo::PlayerCard, card);
    // The slot's TrainedSkill as a number. onSelectSkill casts its argument straight back to that
    // enum without a range check, so both sides must use the same numbering.
    KIVO_FIELD(int, skillIndex);
    KIVO_FIELD(int, skillValue);
    KIVO_FIELD(int, nextSkillValue);
    // From 0 to 1.
    KIVO_FIELD(qreal, progress);
};

// The training facility on one tab, and the training packs on the other.
class TrainingScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingSceneBase)
    Q_PROPERTY(QAbstractItemModel* slotRows READ slotRows CONSTANT)
    Q_PROPERTY(QAbstractItemModel* packRows READ packRows CONSTANT)
    Q_PROPERTY(kivo::RefreshCountdown* countdown READ countdown CONSTANT)
    KIVO_STATE(bool, isTrainingFacilityLoaded);
    KIVO_STATE(kivo::FacilityStatus, status);

    Q_INVOKABLE void onSelectTab(bool isFacility);

    Q_INVOKABLE void onClickExpand();
    Q_INVOKABLE void onClickPickPlayer(int slotIndex);
    Q_INVOKABLE void onSelectSkill(int slotIndex, int skillIndex);

    Q_INVOKABLE void onClickBuyPack(int index);
    Q_INVOKABLE void onClickRefreshPacks();

    // Leaves the pack rows alone; those change through showPacks.
    void refresh() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    void expand();
    void showPacks();

    QAbstractItemModel* slotRows() { return &m_slots; }
    QAbstractItemModel* packRows() { return &m_packs; }
    RefreshCountdown* countdown() { return &m_countdown; }

    ListModel<TrainingSlotRow> m_slots;
    ListModel<TrainingPackLook> m_packs;
    RefreshCountdown m_countdown;
};

} // namespace kivo
