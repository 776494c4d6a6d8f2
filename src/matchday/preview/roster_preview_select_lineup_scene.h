#pragma once

#include "club/squad/ui/roster_user_team_scene.h"

namespace kivo {

// The squad screen before a match. Its main button checks the eleven and leads to the toss.
class RosterPreviewSelectLineupScene : public kivo::RosterUserTeamScene, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(RosterPreviewSelectLineupSceneBase)

public:
    void onClickNext() override;
    QString getNextButtonTitle() const override { return "Start Match"; }

protected:
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return false; }
};

} // namespace kivo
