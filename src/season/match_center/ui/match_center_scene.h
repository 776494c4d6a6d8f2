#pragma once

#include "season/calendar/ui/preview_teams.h"
#include "shell/maps/town_on_map.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// The competitions that the user can play in.
class MatchCenterScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(MatchCenterSceneBase)
    KIVO_FIELD(int, matchesToUnlockTournaments, 6);
    KIVO_FIELD(int, matchesToUnlockLegends, 8);
    // In any career on this device.
    KIVO_STATE(int, matchesPlayed);

    KIVO_STATE(QString, competition);
    KIVO_STATE(QString, round);
    KIVO_STATE(bool, hasFixture);
    KIVO_STATE(kivo::PreviewTeams, teams);
    KIVO_STATE(kivo::TownOnMap, venue);

    void onClickBack() override;

    // Without a fixture left it leads to the end of the season.
    Q_INVOKABLE void onClickPlayLeague();

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
};

} // namespace kivo
