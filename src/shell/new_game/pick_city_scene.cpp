/*
 * Lists the towns of the picked league and passes the chosen one to the team builder. Each
 * selection is remembered for the run, so returning from the next screen restores it, while Back
 * clears it.
 */
#include "shell/new_game/pick_city_scene.h"

#include "engagement/assistant/assistant.h"
#include "platform/engine/per_run.h"
#include "shell/navigation/navigation.h"
#include "shell/new_game/league_towns.h"

namespace kivo {
namespace {

// Kept while the player is on the screen after this one.
struct RememberedCity {
    std::string townAndCountry;
};

} // namespace

void PickCityScene::onStart() {
    m_locations = townsOfLeague(sceneInputs().pickCity.leaguePicked);
    for (const Location& city : m_locations) {
        if (city.getTownAndCountryString() == perRun<RememberedCity>().townAndCountry) {
            // Read before the append, so the size is this town's index: 2 for the third town.
            // Without a match, cityIndex keeps its starting value.
            cityIndex = static_cast<int>(cityOptions.size());
        }
        cityOptions.append(qs(city.town));
    }
    onNewCitySelected(cityIndex);
}

void PickCityScene::onNewCitySelected(int index) {
    // An index outside the list throws here, before anything is remembered.
    const Location& city = m_locations.at(index);
    perRun<RememberedCity>().townAndCountry = city.getTownAndCountryString();
    cityIndex = index;
    place = TownOnMap::of(city);
    emit changed();
}

void PickCityScene::onClickBack() {
    perRun<RememberedCity>() = {};
    Scene::unloadActiveScene();
}

void PickCityScene::onClickNext() {
    Navigation::loadBuildTeamBailcraft(sceneInputs().pickCity.leaguePicked, m_locations.at(cityIndex));
}

std::string PickCityScene::getAssistantOverlayText() const {
    return std::string(Assistant::PICK_CITY);
}

} // namespace kivo
