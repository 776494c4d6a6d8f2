/*
 * Holds the star players as a compile-time table and turns each row into a Player when a
 * PlayerIcons is constructed. From then on the table plays no part: drawing and saving both work
 * on the icons list. A draw filters that list by nationality and by whether the user already has
 * the player, then picks at random without repeats.
 */
#include "generation/legends/player_icons.h"

#include "core/player/player.h"
#include "core/utils/coin_flip.h"
#include "foundation/archive/archive.h"

#include <array>

namespace kivo {
namespace {

using Bat = BatsmanType;
using Bowl = BowlerType;

// One table row. The name is a view of a string literal, which lets the table be constexpr; the
// constructor copies it into a std::string.
struct Icon {
    std::string_view name;
    Country country;
    // Unique only within a country: 12, 15 and 17 each occur twice in the table, for players of
    // different nations.
    int faceId;
    BatsmanType batsmanType;
    BowlerType bowlerType;
    // Filled by position: {97, 76, 11, 7} is consistency 97, aggression 76, economy 11 and
    // incisiveness 7. All four are ints, so swapped values would still compile.
    struct {
        int consistency, aggression, economy, incisiveness;
    } skill;
};

// Rows are grouped by country, from nine for India down to two for the smallest groups, which
// limits what one draw can return. std::to_array takes the size from the rows, so no count needs
// changing with them.
constexpr auto ICONS = std::to_array<Icon>({
    {"Harsh Vaidyal", Country::INDIA, 4, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, {97, 76, 11, 7}},
    {"Subir Nandkar", Country::INDIA, 6, Bat::TOP_ORDER_LEFT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {89, 91, 30, 35}},
    {"Samar Ketkari", Country::INDIA, 12, Bat::TOP_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, {98, 92, 30, 35}},
    {"Vikrant Ahlot", Country::INDIA, 15, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, {82, 97, 35, 49}},
    {"Raghav Mirchal", Country::INDIA, 17, Bat::TOP_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {98, 98, 17, 15}},
    {"Yashvir Dhaliya", Country::INDIA, 19, Bat::MIDDLE_ORDER_LEFT_HAND, Bowl::SLOW_LEFT_ARM, {83, 97, 45, 68}},
    {"Mihir Ranawal", Country::INDIA, 23, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {95, 97, 8, 12}},
    {"Keshav Tomaria", Country::INDIA, 30, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {82, 94, 93, 92}},
    {"Jayant Sirsikar", Country::INDIA, 31, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_RIGHT_HAND, {2, 3, 91, 84}},
    {"Wal Kennerby", Country::AUSTRALIA, 1, Bat::TOP_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, {99, 95, 2, 0}},
    {"Rex Aldermont", Country::AUSTRALIA, 2, Bat::TOP_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {98, 91, 4, 8}},
    {"Len Hollowell", Country::AUSTRALIA, 3, Bat::TOP_ORDER_LEFT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {91, 94, 0, 0}},
    {"Cole Tregear", Country::AUSTRALIA, 5, Bat::TOP_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {90, 81, 0, 0}},
    {"Boyd Lanyard", Country::AUSTRALIA, 9, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {0, 2, 98, 96}},
    {"Mack Ferriday", Country::AUSTRALIA, 10, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, {34, 45, 96, 98}},
    {"Cedric Ashlock", Country::ENGLAND, 11, Bat::TOP_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {94, 80, 5, 9}},
    {"Monty Garrowby", Country::ENGLAND, 14, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_RIGHT_HAND, {80, 98, 81, 93}},
    {"Wilf Tennick", Country::ENGLAND, 16, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {83, 91, 95, 96}},
    {"Jahan Sherdil", Country::PAKISTAN, 32, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_RIGHT_HAND, {91, 94, 92, 98}},
    {"Zafar Lodhani", Country::PAKISTAN, 33, Bat::LOWER_ORDER_LEFT_HAND, Bowl::FAST_LEFT_HAND, {46, 52, 95, 99}},
    {"Tanvir Gardezai", Country::PAKISTAN, 35, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_RIGHT_HAND, {12, 17, 92, 99}},
    {"Kobus Langeveen",
     Country::SOUTH_AFRICA,
     18,
     Bat::MIDDLE_ORDER_RIGHT_HAND,
     Bowl::FAST_MEDIUM_RIGHT_HAND,
     {98, 99, 20, 23}},
    {"Deon Marwitz",
     Country::SOUTH_AFRICA,
     20,
     Bat::LOWER_ORDER_RIGHT_HAND,
     Bowl::FAST_MEDIUM_RIGHT_HAND,
     {61, 70, 92, 97}},
    {"Nalin Kodikarage", Country::SRI_LANKA, 36, Bat::TOP_ORDER_LEFT_HAND, Bowl::SLOW_LEFT_ARM, {81, 96, 58, 65}},
    {"Udara Welgamage", Country::SRI_LANKA, 37, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, {3, 6, 95, 99}},
    {"Linton Belgrove", Country::WEST_INDIES, 12, Bat::TOP_ORDER_LEFT_HAND, Bowl::LEG_SPIN, {93, 90, 4, 0}},
    {"Errol Mayhew", Country::WEST_INDIES, 15, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_RIGHT_HAND, {4, 8, 95, 99}},
    {"Tendai Marufu", Country::ZIMBABWE, 17, Bat::LOWER_ORDER_LEFT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, {84, 92, 2, 3}},
    {"Garth Ollerton",
     Country::ZIMBABWE,
     21,
     Bat::LOWER_ORDER_RIGHT_HAND,
     Bowl::FAST_MEDIUM_RIGHT_HAND,
     {23, 31, 80, 84}},
    {"Hamish Kilbrack",
     Country::NEW_ZEALAND,
     22,
     Bat::TOP_ORDER_LEFT_HAND,
     Bowl::FAST_MEDIUM_RIGHT_HAND,
     {91, 86, 1, 2}},
    {"Tane Rutherglen", Country::NEW_ZEALAND, 24, Bat::LOWER_ORDER_LEFT_HAND, Bowl::SLOW_LEFT_ARM, {54, 48, 91, 80}},
});

} // namespace

PlayerIcons::PlayerIcons() {
    for (const Icon& icon : ICONS) {
        const auto [consistency, aggression, economy, incisiveness] = icon.skill;
        // The table has no column for age or role, so each icon gets the same constants for them:
        // 0 and BATSMAN.
        icons.push_back(std::make_shared<Player>(
            PlayerProfile(icon.faceId, std::string(icon.name), icon.country), 0, PlayerRole::BATSMAN, icon.batsmanType,
            icon.bowlerType, Skill(consistency, aggression, economy, incisiveness), LeadershipAttribute::NONE));
        icons.back()->isIcon = true;
    }
}

std::vector<std::shared_ptr<Player>> PlayerIcons::getIconPlayersNotInPlayerTeam(int count,
                                                                                const Country& country) const {
    // A copy of the pointers, so the filter and the removals below leave the member list whole
    // while the Player objects stay shared with it.
    auto candidates = icons;
    std::erase_if(candidates,
                  [&](const auto& icon) { return icon->profile.nationality != country || icon->isUserTeamPlayer(); });
    std::vector<std::shared_ptr<Player>> drawn;
    // Stops early when the country runs out: a count of 3 with two candidates gives two players.
    // std::ssize is signed, so a count of zero or less gives an empty list.
    while (std::ssize(drawn) < count && !candidates.empty()) {
        drawn.push_back(CoinFlip::pick(candidates));
        // Removing the pick keeps a player from being drawn twice. drawn.back() lies in another
        // vector, so it stays valid while candidates shifts its elements.
        std::erase(candidates, drawn.back());
    }
    return drawn;
}

void PlayerIcons::savedFields(Archive& archive) {
    archive.field("icons", icons);
}

} // namespace kivo
