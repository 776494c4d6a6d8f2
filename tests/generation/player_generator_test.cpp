/*
 * Generates players, squads, names and faces in bulk and checks their limits and odds. Most tests
 * fix the seed, so a result repeats exactly from run to run, and draw often enough for rare values
 * to turn up. The test of name lists replaces the random draws instead, to reach the last entry of
 * each list.
 */
#include "generation/players/player_generator.h"

#include "foundation/random.h"
#include "generation/avatars/custom_avatar_generator.h"
#include "generation/players/player_name_generator.h"
#include "support/test_career.h"

#include <gmock/gmock.h>

#include <set>

namespace kivo {
namespace {

using enum BattingPosition;

// The cases below list their bounds in this order: the first two skills follow a batsman's rating,
// the last two a bowler's.
std::array<int, 4> skillsOf(const Skill& skill) {
    return {skill.consistency(), skill.aggression(), skill.economy(), skill.incisiveness()};
}

std::ptrdiff_t countAt(BattingPosition position, const PlayerGenerator::Squad& squad) {
    return std::ranges::count(squad, position, [](const auto& player) { return player->batsmanType.position; });
}

TEST(PlayerGenerator, DrawsSkillsAroundTheRating) {
    // A bowler rated 50 draws his bowling skills from 45 to 54, five below to four above, and his
    // batting from 0 to 14. At 108 the same span lies wholly above the cap, leaving 99. A batsman
    // rated 3 would start at -2 but is raised to 1. An all-rounder rated 12 draws from 2 to 11,
    // ten to one below his rating.
    const struct {
        PlayerRole role;
        int ovr;
        std::array<int, 4> lowest, highest;
    } cases[] = {
        {PlayerRole::BATSMAN, 3, {1, 1, 0, 0}, {7, 7, 14, 14}},
        {PlayerRole::BOWLER, 50, {0, 0, 45, 45}, {14, 14, 54, 54}},
        {PlayerRole::BOWLER, 108, {0, 0, 99, 99}, {14, 14, 99, 99}},
        {PlayerRole::ALL_ROUNDER, 11, {1, 1, 1, 1}, {10, 10, 10, 10}},
        {PlayerRole::ALL_ROUNDER, 12, {2, 2, 2, 2}, {11, 11, 11, 11}},
        {PlayerRole::ALL_ROUNDER, 108, {98, 98, 98, 98}, {98, 98, 98, 98}},
    };
    rng::seed(1);
    for (const auto& [role, ovr, lowest, highest] : cases) {
        // The starting values lie at or beyond the ends of the scale, so the draws replace them.
        // Each skill then keeps its own lowest and highest value.
        std::array low{100, 100, 100, 100};
        std::array high{0, 0, 0, 0};
        for (int i = 0; i < 500; ++i) {
            const auto skills = skillsOf(PlayerGenerator::generateSkill(role, ovr));
            std::ranges::transform(low, skills, low.begin(), std::ranges::min);
            std::ranges::transform(high, skills, high.begin(), std::ranges::max);
        }
        // Equality checks both ways: a draw outside the bounds fails, and so does a bound that is
        // never reached. Missing one of ten values in 500 draws is practically impossible.
        EXPECT_EQ(low, lowest) << role.role << ovr;
        EXPECT_EQ(high, highest) << role.role << ovr;
    }
}

TEST(PlayerGenerator, BalancesASquadAcrossTheBattingOrder) {
    rng::seed(1);
    for (int i = 0; i < 50; ++i) {
        PlayerGenerator::Squad squad;
        PlayerGenerator::getSquadForCountry(squad, Country::INDIA, 50);
        EXPECT_EQ(squad.size(), 15U);
        // The three limits add up to 17 for a squad of 15, so the mix can vary.
        EXPECT_LE(countAt(TOP_ORDER, squad), 4);
        EXPECT_LE(countAt(MIDDLE_ORDER, squad), 6);
        EXPECT_LE(countAt(LOWER_ORDER, squad), 7);
    }
    // Eight entries for one and the same bowler, already past the limit of seven. Filling up the
    // squad must keep them and add no more from the lower order.
    PlayerGenerator::Squad tailHeavy(
        8, PlayerGenerator::genPlayer(PlayerRole::BOWLER, BowlingStyle::SEAM, Country::INDIA, 50));
    EXPECT_EQ(countAt(LOWER_ORDER, PlayerGenerator::getSquadForCountry(tailHeavy, Country::INDIA, 50)), 8);
}

TEST(PlayerGenerator, TheFirstElevenHasTwoForeignersAndNoFastBowlingBatsman) {
    rng::seed(1);
    for (int i = 0; i < 50; ++i) {
        const auto squad = PlayerGenerator::generateElevenPersonSquad(Country::ENGLAND);
        ASSERT_EQ(squad.size(), 11U);
        // Places count from 1 and follow the batting order, so the order of the squad is part of
        // what is tested.
        for (int place = 1; const auto& player : squad) {
            EXPECT_THAT(player->age, testing::AllOf(testing::Ge(23), testing::Le(31)));
            EXPECT_EQ(player->profile.nationality != Country::ENGLAND, place == 4 || place == 8);
            EXPECT_EQ(player->batsmanType.position == LOWER_ORDER, place >= 7);
            // The first six may not bowl fast, place 8 is a spinner and 9 to 11 are not. The
            // bowling at place 7 is left open.
            if (place <= 6) {
                EXPECT_EQ(player->bowlerType.description.find("fast"), std::string_view::npos);
            } else if (place >= 8) {
                EXPECT_EQ(player->bowlerType.style.isSpin(), place == 8);
            }
            ++place;
        }
    }
}

TEST(PlayerGenerator, KeepsToItsOdds) {
    rng::seed(1);
    // For a share of one half, the standard error over 12,000 players is about 0.0046, so the
    // margin of 0.02 is more than four of them.
    constexpr int PLAYERS = 12'000;
    double abroad = 0, withTrait = 0, leaders = 0, batsmen = 0, topOrder = 0;
    for (int i = 0; i < PLAYERS; ++i) {
        const auto player = PlayerGenerator::getRandomPlayer(Country::SCOTLAND, 50);
        abroad += player->profile.nationality != Country::SCOTLAND;
        withTrait += !player->currentSkill.attributes.empty();
        leaders += player->leadershipAttribute != LeadershipAttribute::NONE;
        batsmen += player->role == PlayerRole::BATSMAN;
        topOrder += player->batsmanType.position == TOP_ORDER;
    }
    EXPECT_NEAR(abroad / PLAYERS, 0.25, 0.02);
    EXPECT_NEAR(withTrait / PLAYERS, 0.25, 0.02);
    EXPECT_NEAR(leaders / PLAYERS, 0.5, 0.02);
    EXPECT_NEAR(batsmen / PLAYERS, 0.5, 0.02);
    // About 2,800 of the 12,000 players.
    EXPECT_NEAR(topOrder / PLAYERS, 7.0 / 30, 0.02);
}

TEST(PlayerProfile, AboutOneIndianInTwentyFourIsSikh) {
    rng::seed(1);
    int sikhs = 0;
    for (int i = 0; i < 4'800; ++i) {
        const PlayerProfile profile = PlayerProfile::getRandomProfile(Country::INDIA);
        const bool hasSikhFace = profile.image == "faces/34";
        // The surname and the face must go together: each profile has both or neither.
        EXPECT_EQ(profile.playerFullName.ends_with(" Singh"), hasSikhFace);
        sikhs += hasSikhFace;
    }
    // 4,800 / 24 = 200.
    EXPECT_NEAR(sikhs, 200, 50);
}

// A list with fewer names than its size would end in empty ones.
TEST(PlayerNameGenerator, EveryCountrysListsAreFullToTheLastName) {
    // While this object lives, each draw gives the highest value allowed, which picks the last
    // entry of a list. An empty entry would then fail the pattern, which needs two capitalised
    // words.
    const rng::Script last([](int, int upper) { return upper - 1; });
    for (const Country& country : Country::getAllCountries()) {
        EXPECT_THAT(PlayerNameGenerator::getRandomName(country), testing::MatchesRegex("[A-Z].+ [A-Z].+"));
    }
    // With the draws fixed, equal names mean that both countries end on the same first name and
    // surname.
    EXPECT_EQ(PlayerNameGenerator::getRandomName(Country::ZIMBABWE),
              PlayerNameGenerator::getRandomName(Country::SOUTH_AFRICA));
}

TEST(CustomAvatarGenerator, MatchesHairToSkinAndAddsNoGlassesOrHats) {
    rng::seed(1);
    const auto tones = KivoColor::getAllSkinTones();
    std::set<std::string_view> beards;
    int light = 0;
    for (int i = 0; i < 1'000; ++i) {
        const CustomAvatar avatar = CustomAvatarGenerator::generateNewAvatar(Race::BLACK_OR_WHITE);
        // The first three tones count as light. The order of getAllSkinTones therefore matters to
        // this test.
        const bool isLight = std::ranges::find(tones, avatar.skinColor) < tones.begin() + 3;
        // Checks both directions: dark skin always has one of the two blacks, and light skin never
        // does.
        EXPECT_EQ(avatar.hairColor == KivoColor::HAIR_BLACK || avatar.hairColor == KivoColor::HAIR_LIGHT_BLACK,
                  !isLight);
        EXPECT_TRUE(avatar.glasses.empty() && avatar.headgear.empty());
        EXPECT_FALSE(avatar.hair.empty() || avatar.lashes.empty() || avatar.mouth.empty() || avatar.nose.empty());
        beards.insert(avatar.beard);
        light += isLight;
    }
    EXPECT_NEAR(light, 500, 60);
    EXPECT_EQ(beards.size(), 14U) << "thirteen beards, and none";
}

} // namespace
} // namespace kivo
