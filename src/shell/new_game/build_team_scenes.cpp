/*
 * Fills in the parts of the new career that differ between the two team-building screens, on top
 * of TeamBuilderScene. The Vantrell screen lets the player choose country and city, and each
 * choice cascades: a country reloads the cities and selects the first, and a city refreshes the
 * display. The Bailcraft screen takes its city and league from sceneInputs(), set by the opener.
 */
#include "shell/new_game/build_team_scenes.h"

#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "engagement/assistant/assistant.h"
#include "foundation/log.h"
#include "shell/navigation/scene_inputs.h"

namespace kivo {

void BuildTeamVantrellScene::onStart() {
    TeamBuilderScene::onStart();
    m_career.coach = Coach::COINS_COACH;
    // Erased before the options are built, so an option's index is also its index in m_countries.
    std::erase(m_countries, Country::WEST_INDIES);
    std::erase(m_countries, Country::ZIMBABWE);
    for (const Country& country : m_countries) {
        countryOptions.append(qs(country.name));
    }
    onCountryChanged(0);
}

void BuildTeamVantrellScene::onCountryChanged(int index) {
    m_cities = Location::getLocationsForCountry(m_countries.at(index));
    countryIndex = index;
    cityOptions.clear();
    for (const Location& city : m_cities) {
        cityOptions.append(qs(city.town));
    }
    onCityChanged(0);
}

void BuildTeamVantrellScene::onCityChanged(int index) {
    m_career.city = m_cities.at(index);
    cityIndex = index;
    updateUX();
}

std::string BuildTeamVantrellScene::getAssistantOverlayText() const {
    return Assistant::introduction(GameManager::app->appName(), GameManager::selectedCoach.name);
}

void BuildTeamVantrellScene::updateUX() {
    // The currency is set first because the base method emits changed().
    selectCurrencyOfHomeCountry();
    TeamBuilderScene::updateUX();
}

void BuildTeamBailcraftScene::onStart() {
    TeamBuilderScene::onStart();
    m_career.city = sceneInputs().buildTeamBailcraft.citySelected;
    m_career.leagueType = sceneInputs().buildTeamBailcraft.leagueType;
    m_career.coach = GameManager::selectedCoach;
    // Needs the city assigned above, whose country decides the currency.
    selectCurrencyOfHomeCountry();
    logging::info("Currency index: " + std::to_string(currencyIndex));
    updateUX();
}

std::string BuildTeamBailcraftScene::getAssistantOverlayText() const {
    return std::string(Assistant::BUILD_TEAM_BAILCRAFT);
}

} // namespace kivo
