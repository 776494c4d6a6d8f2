/*
 * Declares the state of the club screen, split between a scene with what is known at once and a
 * panel with the figures that must be worked out from the career's scorecards.
 */
#pragma once

#include "shell/controls/kivo_loadable_panel.h"
#include "shell/displays/club_look.h"
#include "shell/player_card/avatar_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// The user's club over the whole career.
class ClubBaseStatsLoadablePanel : public kivo::KivoLoadablePanel {
    Q_OBJECT
    QML_ELEMENT
    KIVO_STATE(int, matchesPlayed);
    KIVO_STATE(int, matchesWon);
    KIVO_STATE(int, matchesLost);
    KIVO_STATE(int, matchesTied);
    KIVO_STATE(QString, highScoreText);
    KIVO_STATE(QString, bestFiguresText);
    // Both looks are left untouched when there is no record to show.
    KIVO_STATE(kivo::AvatarLook, bestBatter);
    KIVO_STATE(kivo::AvatarLook, bestBowler);

protected:
    // The panel starts its own load, so the scene has no call to make.
    void onStart() override { loadPanel(0.8); }
    Task<> onLoadAsync() override;
};

class ClubStatsScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClubStatsSceneBase)
    KIVO_STATE(kivo::ClubLook, club);
    KIVO_STATE(int, startingYear);

protected:
    void onStart() override;
};

} // namespace kivo
