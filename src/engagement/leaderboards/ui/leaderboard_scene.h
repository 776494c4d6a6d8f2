/*
 * Declares the leaderboard screen, which takes its club and points at the start, and a card whose
 * rank arrives later with a reply.
 */
#pragma once

#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

class LeaderboardScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(LeaderboardSceneBase)
    KIVO_STATE(kivo::ClubLook, club);
    KIVO_STATE(int, points);

protected:
    void onStart() override;
};

// The card with the career's rank of this week.
class LeaderboardPrefab : public kivo::ProjectBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(LeaderboardPrefabBase)
    KIVO_STATE(bool, isAvailable);
    // While this and isAvailable are both false, the reply is still awaited.
    KIVO_STATE(bool, hasFailed);
    KIVO_STATE(int, rank);
    KIVO_STATE(int, count);

protected:
    void onStart() override;
};

} // namespace kivo
