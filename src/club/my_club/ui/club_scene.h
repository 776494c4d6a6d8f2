/*
 * Declares the club screen's state and the edits that its layout can call. The state is a copy of
 * game data, so a change to the game shows only after `refresh`, which runs at the start and after
 * each edit.
 */
#pragma once

#include "club/coach/ui/coach_card.h"
#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

class ClubScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClubSceneBase)
    KIVO_STATE(kivo::ClubLook, club);
    KIVO_STATE(QString, managerName);
    KIVO_STATE(kivo::CoachCard, coach);
    KIVO_STATE(bool, isCoachEditable);
    // Each from 0 to 100.
    KIVO_STATE(int, reputation);
    KIVO_STATE(int, playerAbility);
    KIVO_STATE(int, academyPercent);
    KIVO_STATE(int, stadiumPercent);
    KIVO_STATE(int, trainingPercent);

    Q_INVOKABLE void renameClub(const QString& name);
    Q_INVOKABLE void renameManager(const QString& name);
    Q_INVOKABLE void onClickEditColor();
    void refresh() override;

protected:
    void onStart() override { refresh(); }
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    // Each edit must end here, or it would be neither saved nor shown.
    void onEdited();
};

} // namespace kivo
