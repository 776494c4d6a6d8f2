#pragma once

#include "shell/screen/scene_base_behavior.h"

namespace kivo {

struct LeagueRegion {
    Q_GADGET
    KIVO_FIELD(QString, label);
    // Its flag.
    KIVO_FIELD(QString, picture);
    // Its shape on the world map, and its middle in fractions of that map.
    KIVO_FIELD(QString, outline);
    KIVO_FIELD(QPointF, place);
};

// The management edition's first new-game screen.
class PickLeagueScene : public kivo::SceneWithoutManagerBaseBehavior,
                        public BackButtonInterface,
                        public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(PickLeagueSceneBase)
    // Each a `LeagueRegion`.
    KIVO_FIELD(QVariantList, regions);
    KIVO_STATE(int, regionIndex);
    KIVO_STATE(bool, showsLeagueSize);
    KIVO_STATE(QString, numTeams);
    KIVO_STATE(QString, numDivisons);
    KIVO_STATE(QString, numSpotsInCL);

    Q_INVOKABLE void onNewRegionSelected(int index);

    void onClickBack() override;
    void onClickNext() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }
};

} // namespace kivo
