#pragma once

#include "core/world/location.h"
#include "shell/maps/town_on_map.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// The management edition's second new-game screen: the home city, among the towns of the league picked.
class PickCityScene : public kivo::SceneWithoutManagerBaseBehavior,
                      public BackButtonInterface,
                      public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(PickCitySceneBase)
    KIVO_STATE(QStringList, cityOptions);
    KIVO_STATE(int, cityIndex);
    KIVO_STATE(kivo::TownOnMap, place);

    Q_INVOKABLE void onNewCitySelected(int index);

    void onClickBack() override;
    void onClickNext() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    std::vector<Location> m_locations;
};

} // namespace kivo
