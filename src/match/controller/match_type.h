#pragma once

#include <string>
#include <string_view>

namespace kivo {

class Archive;

// The competition that a fixture belongs to.
struct MatchType {
    std::string type;

    static const MatchType LEAGUE_MATCH, DAILY_TOURNAMENT, WEEKEND_TOURNAMENT, LEGENDS_MATCH;

    bool isLeagueMatch() const { return *this == LEAGUE_MATCH; }
    bool isTournamentMatch() const { return *this == DAILY_TOURNAMENT || *this == WEEKEND_TOURNAMENT; }
    bool isLegendsMatch() const { return *this == LEGENDS_MATCH; }

    bool operator==(const MatchType&) const = default;

    static constexpr std::string_view SAVED_NAME = "MatchType";
    void savedFields(Archive& archive);
};

} // namespace kivo
