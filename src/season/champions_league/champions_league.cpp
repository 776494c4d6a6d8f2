/*
 * Builds the extra season of eight clubs: the leading clubs of the user's league, filled up with
 * generated clubs from other leagues, in one division with its own prizes. The ENTRIES table feeds
 * both the qualification test and the number of home clubs, so the two agree. The home clubs come
 * from the current season's table, so that season must not be replaced before the new one is
 * built.
 */
#include "season/champions_league/champions_league.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/money.h"
#include "core/team/team.h"
#include "core/utils/coin_flip.h"
#include "generation/players/player_generator.h"
#include "generation/teams/team_generator.h"
#include "season/league/league.h"
#include "season/seasons/season.h"

#include <algorithm>
#include <array>

namespace kivo {
namespace {

constexpr int NUM_TEAMS = 8;
constexpr int LAST_PLACE_PRIZE = 6 * Money::HUNDRED_THOUSAND;

struct Entry {
    LeagueType league;
    int spots;
};

// The spots matter only for the user's own league. A foreign league is drawn at most once and so
// sends one club. Nine rows less the user's own leave eight, enough for the seven places that can
// be open at most.
constexpr auto ENTRIES = std::to_array<Entry>({
    {LeagueType::INDIA, 2},
    {LeagueType::PAKISTAN, 1},
    {LeagueType::BANGLADESH, 1},
    {LeagueType::AUSTRALIA, 2},
    {LeagueType::NEW_ZEALAND, 1},
    {LeagueType::UNITED_KINGDOM, 2},
    {LeagueType::SOUTH_AFRICA, 1},
    {LeagueType::SRI_LANKA, 1},
    {LeagueType::AFGHANISTAN, 1},
});

// The list must not be empty. The element is moved out before the erase, which invalidates the
// iterator.
template <class T>
T takeAnyOf(std::vector<T>& list) {
    const auto drawn = list.begin() + CoinFlip::flip(static_cast<int>(list.size()));
    T taken = std::move(*drawn);
    list.erase(drawn);
    return taken;
}

// Foreign clubs exist only for this one season, so they come with a full squad.
std::shared_ptr<Team> generateChampionOf(LeagueType league, const TeamName& name) {
    const Country country = CoinFlip::pick(TeamGenerator::leagueToCountriesMapping.at(league));
    // A country without a big city falls back to its regular ones.
    auto towns = Location::getLocationsForCountryOfSize(country, LocationSizeEnum::BIG_CITY);
    if (towns.empty()) {
        towns = Location::getLocationsForCountryOfSize(country, LocationSizeEnum::REGULAR_CITY);
    }
    auto club = std::make_shared<Team>(name, CoinFlip::pick(towns));
    PlayerGenerator::getSquadForCountry(club->players, country, rng::range(75, 95));
    return club;
}

std::vector<std::shared_ptr<Team>> getChampionsLeagueTeams() {
    const League& ownLeague = GameManager::league();
    auto clubs = GameManager::currentSeason().getTeamsSortedByPoints();
    // A league with 0 spots still keeps one club, so the swap below has one to replace and the
    // count stays the same.
    clubs.resize(std::max(ChampionsLeague::getSpots(ownLeague.leagueType), 1));
    // The developer menu can send a club that has not qualified.
    if (std::ranges::none_of(clubs, &Team::isUserTeam)) {
        clubs.erase(clubs.begin());
        clubs.push_back(ownLeague.playerTeam);
    }

    std::vector<Entry> foreign(ENTRIES.begin(), ENTRIES.end());
    // Otherwise a generated club could come from the user's own league.
    std::erase_if(foreign, [&](const Entry& entry) { return entry.league == ownLeague.leagueType; });
    auto names = TeamName::getAllTeamNames();
    // With 2 home clubs, six leagues are drawn from the eight left. Names are taken out too, so no
    // entry of the name list serves twice.
    while (clubs.size() < NUM_TEAMS) {
        const LeagueType league = takeAnyOf(foreign).league;
        clubs.push_back(generateChampionOf(league, takeAnyOf(names)));
    }
    return clubs;
}

} // namespace

int ChampionsLeague::getSpots(LeagueType leagueType) {
    const auto* entry = std::ranges::find(ENTRIES, leagueType, &Entry::league);
    return entry == ENTRIES.end() ? 0 : entry->spots;
}

bool ChampionsLeague::isChampionsLeagueQualified() {
    const auto& season = GameManager::game().currentSeason();
    // A champions-league season has division number 0, so it fails the first-division test and
    // cannot qualify for another. With 0 spots no position is low enough.
    return season && season->division->isFirstDivision() &&
           season->getUserTeamLeaguePosition() <= getSpots(GameManager::league().leagueType);
}

// By position, reputation runs from 1 for eighth place to 8 for first, as the starting 0 is lifted
// to 1. Winnings run from 6 to 13 times HUNDRED_THOUSAND.
std::shared_ptr<Season> ChampionsLeague::startChampionsLeagueSeason(int year) {
    auto division = std::make_shared<Division>(Division{
        .teams = getChampionsLeagueTeams(),
        .divisonNumber = Division::CHAMPIONS_LEAGUE_NUMBER,
        .reputationChange = Division::getReputationValues(0, NUM_TEAMS),
        .winnings = Division::getWinningValues(LAST_PLACE_PRIZE, NUM_TEAMS, Money::HUNDRED_THOUSAND),
    });
    return std::make_shared<Season>(std::move(division), year);
}

} // namespace kivo
