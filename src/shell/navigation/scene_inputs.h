#pragma once

#include "core/world/league_type.h"
#include "core/world/location.h"
#include "foundation/action.h"

#include <memory>
#include <string>
#include <vector>

namespace kivo {

class MatchController;
class MatchDayCalendarItem;
class Player;
class Scorecard;
class Season;
class Team;
class Tournament;
class TrainingItem;
enum class SponsorSlotEnum;

// What each screen is opened with. The opener sets it in the frame in which it opens the screen, and it stays until it
// is set again, so that Back finds the screen as it was.
struct SceneInputs {
    struct PlayerSelect {
        std::vector<std::shared_ptr<Player>> playersToLoad;
        std::function<void(const std::shared_ptr<Player>&)> callback;
        bool showBackButton = true;
        std::shared_ptr<TrainingItem> trainingItemBeingApplied;
    } playerSelect;

    struct {
        std::shared_ptr<Scorecard> scorecardToLoad;
        Action onBackButtonPress;
        std::string backButtonTitle;
    } scorecard;

    // clang-format off
    struct { LeagueType leaguePicked{}; } pickCity;
    struct { Location citySelected; LeagueType leagueType{}; } buildTeamBailcraft;
    struct { bool isStartOfGame = false; } showDivisions;
    struct { std::shared_ptr<MatchDayCalendarItem> item; } preview;
    struct { std::shared_ptr<MatchDayCalendarItem> calendarItem; } selectLineup;
    struct { std::shared_ptr<MatchController> controller; } bowlingLineup, attributeGrowth;
    struct { std::shared_ptr<Tournament> tournament; } tournamentView;
    struct { std::shared_ptr<Season> seasonToLoad; } standings;
    struct { std::shared_ptr<Team> teamToLoad; } rosterOtherTeam;
    struct { std::shared_ptr<Player> player; } playerContract, transferNegotiation, playerStats;
    struct { std::shared_ptr<Player> playerToLoad; } playerView, customAvatar;
    struct { int slotToSignFor = 0; } youthCandidates;
    struct { SponsorSlotEnum sponsorSlot{}; } sponsorSelect;
    struct { bool showCoinsTabOnLoad = false; } investments;
    // clang-format on
};

SceneInputs& sceneInputs();

} // namespace kivo
