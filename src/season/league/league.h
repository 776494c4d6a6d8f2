#pragma once

#include "core/career/game_state_processor.h"

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

class Archive;
class Team;
enum class LeagueType;

// Every club of the career. Clubs and their players hear of the career's events only through it.
class League : public GameStateProcessor {
public:
    League() = default;
    League(std::shared_ptr<Team> userTeam, LeagueType type);

    // The user's club is the last.
    std::vector<std::shared_ptr<Team>> teams;
    std::string leagueLogo;
    std::string leagueName;
    std::shared_ptr<Team> playerTeam;
    LeagueType leagueType{};

    void onBeforeFirstSeason() override;
    void onStartSeason(Season& season) override;
    void onEndSeason(Season& season) override;
    // After a league match it also completes the round.
    void onUserMatchEnd(Scorecard& scorecard) override;

    static constexpr std::string_view SAVED_NAME = "League";
    void savedFields(Archive& archive);
};

} // namespace kivo
