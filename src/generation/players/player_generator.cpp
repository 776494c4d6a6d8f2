/*
 * Creates random players and fills squads with them. Role, batting position, bowling style,
 * country and rating pass through the genPlayer overloads, which draw what the caller leaves open
 * and end in a Player whose skills come from generateSkill. Squads are made in two ways: from a
 * fixed plan of eleven places, or by drawing candidates until fifteen fit the limits per batting
 * position. The upper bound given to rng::range is exclusive, so code that wants to include it
 * adds one.
 */
#include "generation/players/player_generator.h"

#include "core/utils/coin_flip.h"
#include "core/utils/utils.h"

#include <algorithm>
#include <array>

namespace kivo {
namespace {

using enum BattingPosition;

// Inclusive, so a player whose age is drawn here is 23 to 31 years old.
constexpr int PLAYER_MIN_AGE = 23;
// No new player is this old.
constexpr int PLAYER_MAX_AGE = 32;
constexpr std::size_t FULL_SQUAD = 15;
// Distance from the average: for an average of 40, ratings run from 25 to 54, as the upper end is
// exclusive.
constexpr int SQUAD_RATING_SPREAD = 15;
// The most players that a squad takes for the top, the middle and the lower order.
constexpr std::array POSITION_LIMITS{4, 6, 7};

// A place in the user's first eleven.
struct FirstSquadPlace {
    PlayerRole role;
    BattingPosition position;
    // Both ends count: 40 and 44 become range(40, 45), which gives 40 to 44.
    int lowestOvr;
    int highestOvr;
    bool isFromAbroad = false;
    // Drawn, where it is not given.
    std::optional<BowlingStyle> style;
};

// Six batsmen, an all-rounder and four bowlers, two of the eleven from abroad. By position that is
// three, three and five, which stays inside the limits of 4, 6 and 7 and leaves room for more
// players.
constexpr auto FIRST_SQUAD = std::to_array<FirstSquadPlace>({
    {PlayerRole::BATSMAN, TOP_ORDER, 20, 29},
    {PlayerRole::BATSMAN, TOP_ORDER, 35, 39},
    {PlayerRole::BATSMAN, TOP_ORDER, 30, 34},
    {PlayerRole::BATSMAN, MIDDLE_ORDER, 40, 44, true},
    {PlayerRole::BATSMAN, MIDDLE_ORDER, 10, 19},
    {PlayerRole::BATSMAN, MIDDLE_ORDER, 20, 24},
    {PlayerRole::ALL_ROUNDER, LOWER_ORDER, 30, 39},
    {PlayerRole::BOWLER, LOWER_ORDER, 10, 19, true, BowlingStyle::SPIN},
    {PlayerRole::BOWLER, LOWER_ORDER, 40, 44, false, BowlingStyle::SEAM},
    {PlayerRole::BOWLER, LOWER_ORDER, 10, 19, false, BowlingStyle::SEAM},
    {PlayerRole::BOWLER, LOWER_ORDER, 25, 29, false, BowlingStyle::SEAM},
});

std::vector<PlayerAttribute> drawTraits(const PlayerRole& role) {
    if (!CoinFlip::flipTwoHeads()) {
        return {};
    }
    // Only an all-rounder reaches the flip; for the other roles the test is settled before it.
    const bool forBatting = role == PlayerRole::BATSMAN || (role != PlayerRole::BOWLER && CoinFlip::flip());
    return {forBatting ? BattingAttribute::getRandomAttribute() : BowlingAttribute::getRandomAttribute()};
}

BattingPosition drawPosition(const PlayerRole& role) {
    if (role == PlayerRole::BOWLER) {
        return LOWER_ORDER;
    }
    if (role == PlayerRole::ALL_ROUNDER) {
        // Repeats act as weights: an even pick gives an all-rounder the top order 1 time in 5, and
        // the middle and lower order 2 times in 5 each.
        return utils::pick(std::array{TOP_ORDER, MIDDLE_ORDER, MIDDLE_ORDER, LOWER_ORDER, LOWER_ORDER});
    }
    return utils::pick(std::array{TOP_ORDER, TOP_ORDER, MIDDLE_ORDER, MIDDLE_ORDER, MIDDLE_ORDER});
}

// The two skills of one discipline. A braced list is evaluated from left to right.
std::array<int, 2> drawDiscipline(int lower, int upper) {
    return {rng::range(lower, upper), rng::range(lower, upper)};
}

} // namespace

PlayerGenerator::Squad PlayerGenerator::generateElevenPersonSquad(const Country& country) {
    Squad squad;
    for (const FirstSquadPlace& place : FIRST_SQUAD) {
        const BowlingStyle style = place.style ? *place.style : BowlingStyle::getRandomBowlingStyle();
        const Country nationality = place.isFromAbroad ? Country::getRandomCountryExcept(country) : country;
        const int ovr = rng::range(place.lowestOvr, place.highestOvr + 1);
        squad.push_back(genPlayer(place.role, place.position, style, nationality, ovr));
    }
    return squad;
}

PlayerGenerator::Squad& PlayerGenerator::getSquadForCountry(Squad& currentPlayers, const Country& country,
                                                            int averageOvr) {
    // Below fifteen players some position still has room, since all three are full only at 4 + 6 +
    // 7 = 17. A rejected candidate is dropped and a whole new one drawn. A squad that already has
    // fifteen or more comes back unchanged.
    while (currentPlayers.size() < FULL_SQUAD) {
        auto candidate =
            getRandomPlayer(country, rng::range(averageOvr - SQUAD_RATING_SPREAD, averageOvr + SQUAD_RATING_SPREAD));
        if (shouldAddPlayer(*candidate, currentPlayers)) {
            currentPlayers.push_back(std::move(candidate));
        }
    }
    return currentPlayers;
}

bool PlayerGenerator::shouldAddPlayer(const Player& candidate, const Squad& squad) {
    const BattingPosition position = candidate.batsmanType.position;
    const auto rivals =
        std::ranges::count(squad, position, [](const auto& player) { return player->batsmanType.position; });
    // The enum's value is the index, so the order of BattingPosition must match that of the
    // limits; at() throws for a value outside the three.
    return rivals < POSITION_LIMITS.at(static_cast<std::size_t>(position));
}

std::shared_ptr<Player> PlayerGenerator::getRandomPlayer(const Country& country, int ovr) {
    const Country nationality = utils::random(4) == 0 ? Country::getRandomCountryExcept(country) : country;
    const PlayerRole role = PlayerRole::getRandomPlayerRoleWithRealLifeProbability();
    const BattingPosition position = drawPosition(role);
    return genPlayer(role, position, BowlingStyle::getRandomBowlingStyle(), nationality, ovr);
}

std::shared_ptr<Player> PlayerGenerator::genPlayer(const PlayerRole& role, BattingPosition position, BowlingStyle style,
                                                   const Country& country, int age, int ovr) {
    Skill skill = generateSkill(role, ovr, drawTraits(role));
    PlayerProfile profile = PlayerProfile::getRandomProfile(country);
    const BatsmanType batsmanType = BatsmanType::getRandomPlayerType(position);
    const BowlerType bowlerType = role == PlayerRole::BATSMAN ? BowlerType::getRandomBowlerTypeForBatsman(style)
                                                              : BowlerType::getRandomBowlerType(style);
    return std::make_shared<Player>(std::move(profile), age, role, batsmanType, bowlerType, std::move(skill),
                                    LeadershipAttribute::getRandomAttribute());
}

// The single int here is the rating, while the overload with two ints takes the age first.
std::shared_ptr<Player> PlayerGenerator::genPlayer(const PlayerRole& role, BattingPosition position, BowlingStyle style,
                                                   const Country& country, int ovr) {
    return genPlayer(role, position, style, country, rng::range(PLAYER_MIN_AGE, PLAYER_MAX_AGE), ovr);
}

std::shared_ptr<Player> PlayerGenerator::genPlayer(const PlayerRole& role, BowlingStyle style, const Country& country,
                                                   int ovr) {
    // Keeps only the position from this draw; the batsman type itself is drawn anew from it later.
    return genPlayer(role, BatsmanType::getRandomPlayerType(role).position, style, country, ovr);
}

std::shared_ptr<Player> PlayerGenerator::genPlayer(PlayerProfile profile, int age, const PlayerRole& role,
                                                   const BatsmanType& batsmanType, const BowlerType& bowlerType,
                                                   int ovr) {
    // No traits are drawn on this path. The skills still vary from call to call for the same
    // rating, so a caller that needs a stable player must keep the result.
    Skill skill = generateSkill(role, ovr);
    return std::make_shared<Player>(std::move(profile), age, role, batsmanType, bowlerType, std::move(skill),
                                    LeadershipAttribute::getRandomAttribute());
}

Skill PlayerGenerator::generateSkill(const PlayerRole& role, int ovr, std::vector<PlayerAttribute> attributes) {
    // For a batsman rated 40 the bounds are 35 and 45, so his batting skills are 35 to 44 and his
    // bowling skills 0 to 14. At 98 the cap of 100 gives 93 to 99.
    const int lower = std::max(ovr - 5, 1);
    const int upper = std::min(ovr + 5, 100);
    if (role == PlayerRole::BATSMAN || role == PlayerRole::BOWLER) {
        const auto strong = drawDiscipline(lower, upper);
        const auto weak = drawDiscipline(0, 15);
        const auto& batting = role == PlayerRole::BATSMAN ? strong : weak;
        const auto& bowling = role == PlayerRole::BATSMAN ? weak : strong;
        return {batting[0], batting[1], bowling[0], bowling[1], std::move(attributes)};
    }
    // An all-rounder pays for his second discipline with five points in both.
    const int allRoundLower = std::max(lower - 5, 1);
    // For a rating of 40, the bounds 35 and 45 become 30 and 40, so all four skills are 30 to 39.
    const int allRoundUpper = std::max(upper - 5, 1);
    const auto batting = drawDiscipline(allRoundLower, allRoundUpper);
    const auto bowling = drawDiscipline(allRoundLower, allRoundUpper);
    return {batting[0], batting[1], bowling[0], bowling[1], std::move(attributes)};
}

} // namespace kivo
