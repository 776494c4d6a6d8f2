/*
 * Offers a fixed table of leagues on a world map and shows the size of the selected one. onStart
 * turns the table into regions for QML, then selects the remembered region through the same method
 * that handles a player's choice. One index serves the table, the regions and the remembered
 * choice, so all three must keep the same order. Next passes the league type on to the city
 * screen.
 */
#include "shell/new_game/pick_league_scene.h"

#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "engagement/assistant/assistant.h"
#include "platform/engine/per_run.h"
#include "season/champions_league/champions_league.h"
#include "season/league/division.h"
#include "shell/navigation/navigation.h"
#include "shell/new_game/league_towns.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>

#include <array>

namespace kivo {
namespace {

struct OfferedLeague {
    const char* label;
    LeagueType type;
    const char* map;
};

// A label is both the displayed text and the key into world.json, so changing one means changing
// the other. The first entry is the default selection.
constexpr std::array OFFERED_LEAGUES{
    OfferedLeague{"India", LeagueType::INDIA, "india"},
    OfferedLeague{"Pakistan", LeagueType::PAKISTAN, "pakistan"},
    OfferedLeague{"Bangladesh", LeagueType::BANGLADESH, "bangladesh"},
    OfferedLeague{"Australia", LeagueType::AUSTRALIA, "australia"},
    OfferedLeague{"New Zealand", LeagueType::NEW_ZEALAND, "new_zealand"},
    OfferedLeague{"UK & Ireland", LeagueType::UNITED_KINGDOM, "uk_ireland"},
    OfferedLeague{"South Africa", LeagueType::SOUTH_AFRICA, "south_africa"},
    OfferedLeague{"Sri Lanka", LeagueType::SRI_LANKA, "sri_lanka"},
    OfferedLeague{"Afghanistan", LeagueType::AFGHANISTAN, "afghanistan"},
};

// Kept while the player is on the screens after this one.
struct RememberedRegion {
    int index = 0;
};

} // namespace

void PickLeagueScene::onStart() {
    QFile file(":/assets/maps/world.json");
    file.open(QIODevice::ReadOnly);
    const QJsonDocument places = QJsonDocument::fromJson(file.readAll());
    for (const OfferedLeague& league : OFFERED_LEAGUES) {
        // A label absent from the JSON gives an undefined value, whose coordinates read as 0,
        // placing the region at the map's top left corner.
        const QJsonValue place = places[QString(league.label)];
        // A league may span several countries; the first one supplies the flag.
        const Country& country = TeamGenerator::leagueToCountriesMapping.at(league.type).front();
        regions.append(QVariant::fromValue(LeagueRegion{.label = league.label,
                                                        .picture = qs(country.getFlagSprite()),
                                                        .outline = QString("maps/world_") + league.map,
                                                        .place = {place[0].toDouble(), place[1].toDouble()}}));
    }
    showsLeagueSize = GameManager::app->hasCountries();
    if (!showsLeagueSize) {
        title = "Pick Country";
    }
    onNewRegionSelected(perRun<RememberedRegion>().index);
}

void PickLeagueScene::onNewRegionSelected(int index) {
    const LeagueType league = OFFERED_LEAGUES.at(index).type;
    // Stored on each selection, so the choice survives this screen being replaced by the next one.
    regionIndex = perRun<RememberedRegion>().index = index;
    // Integer division rounds down to an even number: 15 towns give 7 * 2 = 14 teams. The division
    // count below is based on this rounded figure.
    const int teams = static_cast<int>(townsOfLeague(league).size()) / 2 * 2;
    numTeams = QString("%1 TEAMS").arg(teams);
    numDivisons = QString("%1 DIVISIONS").arg(Division::getExpectedDivisions(teams));
    numSpotsInCL = QString("CHAMPIONS LEAGUE SPOTS: %1").arg(ChampionsLeague::getSpots(league));
    emit changed();
}

void PickLeagueScene::onClickBack() {
    // Forgets the region, so the next visit starts at index 0.
    perRun<RememberedRegion>() = {};
    Scene::unloadActiveScene();
}

void PickLeagueScene::onClickNext() {
    Navigation::loadPickCity(OFFERED_LEAGUES.at(regionIndex).type);
}

std::string PickLeagueScene::getAssistantOverlayText() const {
    return Assistant::introduction(GameManager::app->appName(), GameManager::selectedCoach.name);
}

} // namespace kivo
