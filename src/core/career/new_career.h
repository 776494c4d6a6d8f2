#pragma once

#include "core/money/currency_type.h"
#include "core/world/coach.h"
#include "core/world/league_type.h"
#include "core/world/location.h"
#include "core/world/team_name.h"

namespace kivo {

// All that the player chooses for a new career.
struct NewCareer {
    TeamName logo;
    std::string clubName;
    Location city;
    LeagueType leagueType = LeagueType::VANTRELL;
    CurrencyType currency;
    Coach coach;

    // Makes it the career in play, sets up its first season and marks it for saving.
    void begin() const;
};

} // namespace kivo
