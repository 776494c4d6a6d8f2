/*
 * Declares the native side of the academy screen: one row gadget per slot, a list model that
 * carries the rows to QML, and invokable click handlers, five of which take a slot's index. The
 * scene is also a timer listener, so it receives the time through onTimerTick and hears of a
 * failure through onTimerError.
 */
#pragma once

#include "club/ui/facility_status.h"
#include "platform/engine/list_model.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"
#include "shell/ticker/kivo_timer.h"

#include <optional>

namespace kivo {

// Used here just by reference, so a forward declaration is enough.
class YouthAcademySlot;

struct YouthSlotRow {
    Q_GADGET
    KIVO_FIELD(bool, isLocked);
    KIVO_FIELD(int, unlockCost);
    KIVO_FIELD(bool, isOccupied);
    KIVO_FIELD(kivo::PlayerCard, card);
    KIVO_FIELD(int, playerPotential);
    KIVO_FIELD(int, academyPotential);
    KIVO_FIELD(int, overallPotential);
    // Empty until there is a trusted time.
    KIVO_FIELD(QString, timerText);
    KIVO_FIELD(bool, isReadyToSign);
};

// The academy's level and its three slots.
class YouthAcademyScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public IKivoTimer {
    Q_OBJECT
    QML_NAMED_ELEMENT(YouthAcademySceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    KIVO_STATE(kivo::FacilityStatus, status);
    KIVO_STATE(bool, hasClockFailed);

    Q_INVOKABLE void onClickExpand();
    Q_INVOKABLE void onClickUnlock(int slotIndex);
    Q_INVOKABLE void onClickScout(int slotIndex);
    Q_INVOKABLE void onClickMakeAvailableNow(int slotIndex);
    Q_INVOKABLE void onClickOfferContract(int slotIndex);
    Q_INVOKABLE void onClickRelease(int slotIndex);

    void refresh() override;
    void onTimerTick(DateTime currentDateTime) override;
    void onTimerError() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    static YouthAcademySlot& slotAt(int slotIndex);
    YouthSlotRow rowOf(YouthAcademySlot& slot) const;
    void levelUp();
    void unlock(int slotIndex);

    // The model is a member of the scene, so the pointer stays the same for the scene's whole
    // life, as a CONSTANT property requires.
    QAbstractItemModel* rows() { return &m_rows; }

    ListModel<YouthSlotRow> m_rows;
    // Empty until a time is stored, so check it before use.
    std::optional<DateTime> m_now;
};

} // namespace kivo
