#pragma once

#include "core/world/kivo_color.h"
#include "foundation/date_time.h"
#include "match/controller/match_type.h"

#include <vector>

namespace kivo {

class Archive;

enum class TournamentKind { DAILY, WEEKEND };

struct TournamentReward {
    int qualificationPoints = 0;
    int coins = 0;
    int money = 0;

    bool operator==(const TournamentReward&) const = default;

    static constexpr std::string_view SAVED_NAME = "TournamentReward";
    void savedFields(Archive& archive);
};

// What sets one kind of tournament apart from the other.
struct TournamentConfig {
    static const TournamentConfig& of(TournamentKind kind);

    std::string_view name;
    KivoColor color;
    std::string_view description;
    std::string_view trophySprite;
    int pointsToQualify = 0;
    std::chrono::days length;
    // From the end of one to the end of the next.
    std::chrono::days period;
    MatchType matchType;
    // One for each round.
    std::vector<TournamentReward> rewards;
    std::string_view joinEvent;
    std::string_view endEvent;

    int getNumRoundsInTournament() const { return static_cast<int>(rewards.size()); }
};

} // namespace kivo
