/*
 * A small value type around a text key. Its predicates compare the whole value with shared
 * constants, and the same key is its saved form, which a lookup turns back into a constant.
 */
#pragma once

#include <string>
#include <string_view>

namespace kivo {

// The competition that a fixture belongs to.
struct MatchType {
    std::string type;

    static const MatchType LEAGUE_MATCH, DAILY_TOURNAMENT, WEEKEND_TOURNAMENT, LEGENDS_MATCH;

    bool isLeagueMatch() const { return *this == LEAGUE_MATCH; }
    bool isTournamentMatch() const { return *this == DAILY_TOURNAMENT || *this == WEEKEND_TOURNAMENT; }
    bool isLegendsMatch() const { return *this == LEGENDS_MATCH; }

    bool operator==(const MatchType&) const = default;

    std::string_view savedKey() const { return type; }
    static const MatchType* withSavedKey(std::string_view key);
};

} // namespace kivo
