#pragma once

#include "core/player/match_situation.h"

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

// Points added to each of the four skills.
struct SkillModifiers {
    int consistency = 0;
    int aggression = 0;
    int economy = 0;
    int incisiveness = 0;

    SkillModifiers& operator+=(const SkillModifiers& other) {
        consistency += other.consistency;
        aggression += other.aggression;
        economy += other.economy;
        incisiveness += other.incisiveness;
        return *this;
    }
    bool operator==(const SkillModifiers&) const = default;
};

// A trait: it changes some of a player's skills, always or in certain situations of a match.
class PlayerAttribute {
public:
    // A row of the catalogue.
    struct Rule;

    // The leadership trait "None".
    PlayerAttribute();
    constexpr explicit PlayerAttribute(const Rule& rule) : m_rule(&rule) {}

    std::string_view name() const;
    std::string_view getDescription() const;
    bool isNegativeAttribute() const;

    // What the trait gives on this ball.
    SkillModifiers getModifiers(const MatchSituation& situation) const;
    // What the trait gives whenever its condition holds.
    SkillModifiers getRawModifiersForDisplay() const;

    // The batting and bowling traits that can be drawn.
    static std::vector<PlayerAttribute> getAllAttributes();
    static PlayerAttribute getRandomAttributePositiveAttribute();

    bool operator==(const PlayerAttribute&) const = default;

    std::string_view savedKey() const { return name(); }
    static const PlayerAttribute* withSavedKey(std::string_view key);

private:
    const Rule* m_rule;
};

struct BattingAttribute {
    static const PlayerAttribute BIG_HITTER, THE_WALL, FINISHER, THRIVES_AGAINST_SPIN, THRIVES_AGAINST_SEAM,
        SPECIALIST_CHASING, SPECIALIST_BATTING_FIRST, FLAT_TRACK_BULLY, POOR_AGAINST_SPIN, POOR_AGAINST_SEAM,
        POOR_AGAINST_NEW_BALL, POOR_ON_CRACKED_PITCHES, POOR_ON_GREEN_BELTS, BATTING_OUT_OF_POSITION, BATTING_IN_FORM;

    // Those that can be drawn.
    static std::vector<PlayerAttribute> getAllAttributes();
    static PlayerAttribute getRandomAttribute();
};

struct BowlingAttribute {
    static const PlayerAttribute DEATH_BOWLER, PARTNERSHIP_BREAKER, STOCK_BOWLER, SPEEDSTER, POWERPLAY_SPECIALIST,
        ERRATIC, POOR_DEATH_BOWLER;

    // Those that can be drawn.
    static std::vector<PlayerAttribute> getAllAttributes();
    static PlayerAttribute getRandomAttribute();
};

// A captain's leadership acts on every player of his club; anyone else's does nothing.
struct LeadershipAttribute {
    static const PlayerAttribute BORN_WINNER, AGGRESSIVE, MISERLY, BAD_INFLUENCE, NONE;

    static PlayerAttribute getRandomAttribute();
};

struct MentalAttribute {
    static const PlayerAttribute DETERMINED_TO_WIN, PRONE_TO_MISTAKES, UNHAPPY, TIRED, VERY_TIRED;
};

} // namespace kivo
