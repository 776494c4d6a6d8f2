#pragma once

#include "season/calendar/ui/preview_teams.h"
#include "shell/maps/town_on_map.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// The two clubs, the ground and the conditions of the user's coming match.
class Preview : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreviewBase)
    KIVO_STATE(kivo::PreviewTeams, teams);
    KIVO_STATE(kivo::TownOnMap, venue);
    KIVO_STATE(QString, temperature);
    KIVO_STATE(bool, isSunny);
    KIVO_STATE(QString, pitchPicture);
    KIVO_STATE(QString, pitchConditionsText);
    KIVO_STATE(QString, idealForText);
    KIVO_STATE(int, winPrediction);
    // The map has the screen to itself at first.
    KIVO_STATE(bool, isRevealed);

    void onClickNext() override;
    QString getNextButtonTitle() const override { return "Select Lineup"; }

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
};

} // namespace kivo
