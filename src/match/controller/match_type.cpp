/*
 * Defines the four competitions and finds one by its saved key. The match has to be exact; an
 * unknown key gives null, which the caller has to handle.
 */
#include "match/controller/match_type.h"

namespace kivo {

const MatchType MatchType::LEAGUE_MATCH{"league"};
const MatchType MatchType::DAILY_TOURNAMENT{"daily_tournament"};
const MatchType MatchType::WEEKEND_TOURNAMENT{"weekend_tournament"};
const MatchType MatchType::LEGENDS_MATCH{"legends_match"};

const MatchType* MatchType::withSavedKey(std::string_view key) {
    for (const MatchType* known : {&LEAGUE_MATCH, &DAILY_TOURNAMENT, &WEEKEND_TOURNAMENT, &LEGENDS_MATCH}) {
        if (known->type == key) {
            return known;
        }
    }
    return nullptr;
}

} // namespace kivo
