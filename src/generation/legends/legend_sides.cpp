/*
 * Holds eight sides of cricket legends as compile-time tables and builds one LegendaryTeam from
 * each. A Nation constant goes into a Side, together with a sentence about the title or match and
 * eleven player rows, and the Side goes into a public constant at the end. The tables are local to
 * this file, so other code reaches a side through its LegendaryTeam. A new side therefore needs a
 * table, a definition at the end and a declaration in the class.
 */
#include "generation/legends/legend_sides.h"

namespace kivo {
namespace {

using Role = PlayerRole;
using Bat = BatsmanType;
using Bowl = BowlerType;
using Nation = LegendaryTeam::Side::Nation;

// Each nation is written once and named by its sides, so a change to its place, colour or picture
// path reaches all of them. Australia and England serve two sides each.
constexpr Nation AUSTRALIA{"Australia", Location::SYDNEY, KivoColor::AUS_YELLOW, "countries/team_australia"};
constexpr Nation ENGLAND{"England", Location::MIDDLESEX, KivoColor::ENGLAND_RED, "countries/team_england"};
// Shared by three sides: 2002, 2007 and 2011.
constexpr Nation INDIA{"India", Location::DELHI, KivoColor::INDIA_BLUE, "countries/team_india"};
constexpr Nation SOUTH_AFRICA{"South Africa", Location::JOBURG, KivoColor::SA_GREEN, "countries/team_south_africa"};

// Fields in a row are told apart by position alone, the three closing numbers above all. Across
// the eight tables the first of them runs from 20 to 38, the second from 48 to 95 and the third
// from 2 to 40, so a swapped pair can still look plausible. The third repeats within a side, as 26
// does in the first and last rows here, so it cannot serve as a key. The eleven are six batsmen,
// two all-rounders and three bowlers.
constexpr LegendaryTeam::Side AUSTRALIA_2015{
    AUSTRALIA,
    "Play against the historic 2015 ODI World Cup winning Australian team",
    {{
        {"Angus Fenbrook", Role::BATSMAN, Bat::TOP_ORDER_LEFT_HAND, Bowl::LEG_SPIN, 28, 88, 26},
        {"Bryce Wetherall", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::SLOW_LEFT_ARM, 28, 86, 2},
        {"Clancy Corrigale", Role::BATSMAN, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, 25, 82, 21},
        {"Darcy Sallow", Role::BATSMAN, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::SLOW_LEFT_ARM, 33, 80, 14},
        {"Fergus Maddaford", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 33, 88, 2},
        {"Heath Winterby", Role::BATSMAN, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 28, 70, 14},
        {"Jarrod Haldane", Role::ALL_ROUNDER, Bat::LOWER_ORDER_LEFT_HAND, Bowl::FAST_MEDIUM_LET_HAND, 24, 64, 5},
        {"Lachlan Fallowby", Role::BATSMAN, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 37, 60, 21},
        {"Miles Stallard", Role::BOWLER, Bat::LOWER_ORDER_LEFT_HAND, Bowl::FAST_LEFT_HAND, 33, 86, 22},
        {"Ned Harkaway", Role::BOWLER, Bat::LOWER_ORDER_LEFT_HAND, Bowl::FAST_LEFT_HAND, 24, 68, 24},
        {"Perry Merriden", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 23, 74, 26},
    }}};

// Four batsmen, three all-rounders and four bowlers. Every row has a bowling type, batsmen
// included, so having one does not make a player a bowler; the role does. The four bowlers here
// each have a different type.
constexpr LegendaryTeam::Side AUSTRALIA_2021{
    AUSTRALIA,
    "Play against the historic 2021 T20 World Cup winning Australian team",
    {{
        {"Rhys Jessup", Role::BATSMAN, Bat::TOP_ORDER_LEFT_HAND, Bowl::LEG_SPIN, 35, 88, 26},
        {"Toby Wexcombe", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 35, 74, 2},
        {"Wade Strood", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 30, 64, 21},
        {"Brodie Zellwood", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 33, 88, 14},
        {"Clint Culverton", Role::BATSMAN, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, 32, 80, 21},
        {"Flynn Ockley", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 32, 70, 26},
        {"Grady Penhale", Role::ALL_ROUNDER, Bat::LOWER_ORDER_LEFT_HAND, Bowl::MEDIUM_RIGHT_HAND, 33, 76, 29},
        {"Kent Tarrowby", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_RIGHT_HAND, 28, 78, 9},
        {"Lyle Yelland", Role::BOWLER, Bat::LOWER_ORDER_LEFT_HAND, Bowl::FAST_LEFT_HAND, 31, 80, 24},
        {"Rowan Quarrell", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, 29, 80, 9},
        {"Troy Ingleby", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 30, 85, 26},
    }}};

// Four batsmen, three all-rounders and four bowlers, as in the Australian side of 2021, though the
// sixth row is a batsman here and an all-rounder there. Count the roles again after an edit
// instead of relying on row numbers.
constexpr LegendaryTeam::Side ENGLAND_2019{
    ENGLAND,
    "Play against the historic 2019 ODI World Cup winning English team",
    {{
        {"Giles Pargeter", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 29, 70, 21},
        {"Toby Welbourne", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 30, 80, 11},
        {"Edwin Lathbury", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 28, 94, 21},
        {"Colm Cresswick", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_LEFT_HAND, Bowl::MEDIUM_RIGHT_HAND, 33, 86, 16},
        {"Alec Hatherley", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_LEFT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 28, 90, 18},
        {"Rupert Birchall", Role::BATSMAN, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 29, 86, 2},
        {"Clive Sandall", Role::ALL_ROUNDER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 30, 68, 25},
        {"Neil Barlowe", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 34, 58, 29},
        {"Dexter Merrivale", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_RIGHT_HAND, 24, 88, 36},
        {"Nabeel Anwari", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, 31, 78, 31},
        {"Owen Stanbridge", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_RIGHT_HAND, 29, 70, 26},
    }}};

// Four batsmen, four all-rounders and three bowlers. The left-handed batting types belong to three
// of the all-rounders, in rows four, six and eight. Batting hand and bowling hand are set
// separately: the fourth row bats left and bowls right.
constexpr LegendaryTeam::Side ENGLAND_2022{
    ENGLAND,
    "Play against the historic 2022 T20 World Cup winning English team",
    {{
        {"Hugo Wadlow", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 32, 91, 2},
        {"Piers Ashgrove", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 33, 66, 9},
        {"Freddie Thorncliff", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 26, 60, 21},
        {"Lewis Yardell", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_LEFT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 31, 86, 18},
        {"Theo Oakhurst", Role::BATSMAN, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 23, 75, 21},
        {"Barney Kenwick", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_LEFT_HAND, Bowl::OFF_SPIN, 35, 79, 35},
        {"Idris Dastagir", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, 29, 84, 5},
        {"Rufus Fairlow", Role::ALL_ROUNDER, Bat::LOWER_ORDER_LEFT_HAND, Bowl::FAST_MEDIUM_LET_HAND, 24, 75, 21},
        {"Miles Elderby", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 33, 66, 25},
        {"Marcus Jardell", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 34, 62, 36},
        {"Tariq Nazrani", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, 34, 78, 31},
    }}};

// Six batsmen, one all-rounder and four bowlers. The rows are not sorted by batting type: the
// third is middle order and the fourth is top order again. Neither field can be worked out from
// the row's place, so moving a row does not update its type.
constexpr LegendaryTeam::Side INDIA_2002{
    INDIA,
    "Play against the historic Indian team that chased 325 to win the 2002 Natwest series against England!",
    {{
        {"Achyut Mohile", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 24, 80, 4},
        {"Dhiren Talwalkar", Role::BATSMAN, Bat::TOP_ORDER_LEFT_HAND, Bowl::MEDIUM_RIGHT_HAND, 30, 86, 40},
        {"Girish Sandhel", Role::BATSMAN, Bat::MIDDLE_ORDER_LEFT_HAND, Bowl::SLOW_LEFT_ARM, 25, 54, 39},
        {"Ronit Kundapur", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, 29, 92, 4},
        {"Madhur Nerurkar", Role::BATSMAN, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 29, 86, 19},
        {"Rishit Gulwani", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_LEFT_HAND, Bowl::SLOW_LEFT_ARM, 21, 66, 21},
        {"Jitesh Ullal", Role::BATSMAN, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 22, 58, 33},
        {"Harnek Sohal", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 22, 74, 34},
        {"Sajan Dhanraj", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, 32, 84, 23},
        {"Rudra Kashyal", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_LET_HAND, 24, 75, 12},
        {"Vihaan Pathania", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_LET_HAND, 23, 58, 39},
    }}};

// Five batsmen, two all-rounders and four bowlers. Batting type and role are independent: eight of
// the eleven are lower order, among them three batsmen in rows two, five and six. The fifth row
// even has the side's highest second number, 90, so lower order does not imply a low value there.
constexpr LegendaryTeam::Side INDIA_2007{
    INDIA,
    "Play against the historic Indian team that won the very first T20 World Cup in 2007!",
    {{
        {"Sumedh Raizada", Role::BATSMAN, Bat::TOP_ORDER_LEFT_HAND, Bowl::LEG_SPIN, 26, 70, 19},
        {"Alok Sahlot", Role::BATSMAN, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 25, 62, 38},
        {"Tanmay Devadhar", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 22, 64, 32},
        {"Omkar Kharadi", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_LEFT_HAND, Bowl::SLOW_LEFT_ARM, 26, 88, 21},
        {"Nishant Sangwal", Role::BATSMAN, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 26, 90, 19},
        {"Lokesh Velankar", Role::BATSMAN, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 20, 65, 4},
        {"Chinmay Borkute", Role::ALL_ROUNDER, Bat::LOWER_ORDER_LEFT_HAND, Bowl::FAST_MEDIUM_LET_HAND, 23, 72, 6},
        {"Gurnoor Chahalvi", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 27, 82, 34},
        {"Eshan Madgavi", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 24, 50, 35},
        {"Pranay Tilwani", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 24, 62, 35},
        {"Ketan Oberwal", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_LET_HAND, 22, 72, 33},
    }}};

// The roles fall in the same rows as in the 2002 side: five batsmen, an all-rounder, a batsman,
// then four bowlers. Here the batting types do run in order, with three top, three middle and five
// lower.
constexpr LegendaryTeam::Side INDIA_2011{
    INDIA,
    "Play against the historic Indian team that won the ODI World Cup in 2011!",
    {{
        {"Bhuvan Jalgaonkar", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 33, 85, 4},
        {"Tejas Wadhera", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::LEG_SPIN, 38, 95, 4},
        {"Naman Bhimsaria", Role::BATSMAN, Bat::TOP_ORDER_LEFT_HAND, Bowl::MEDIUM_RIGHT_HAND, 30, 80, 19},
        {"Utkarsh Lakhotia", Role::BATSMAN, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 23, 60, 18},
        {"Darpan Punekar", Role::BATSMAN, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 30, 90, 19},
        {"Hiren Adhvaryu", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_LEFT_HAND, Bowl::SLOW_LEFT_ARM, 30, 86, 21},
        {"Anshul Nagrecha", Role::BATSMAN, Bat::LOWER_ORDER_LEFT_HAND, Bowl::OFF_SPIN, 25, 84, 6},
        {"Jasvir Bhullarwal", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 31, 74, 34},
        {"Mukul Edathil", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_LET_HAND, 33, 84, 12},
        {"Farid Kidwani", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 28, 56, 35},
        {"Yatin Hosakote", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 28, 60, 31},
    }}};

// The 438 in the name is the number of runs chased, not a year; the year, 2006, stands only in the
// text. Five batsmen, four all-rounders and two bowlers make up the side. The tenth row is an
// all-rounder between the two bowlers, so the bowlers are not one block at the end, as they are in
// the other seven tables.
constexpr LegendaryTeam::Side SOUTH_AFRICA_438{
    SOUTH_AFRICA,
    "Play against the historic South African team that successfully chased 438 runs against Australia in 2006!",
    {{
        {"Barend Strydale", Role::BATSMAN, Bat::TOP_ORDER_LEFT_HAND, Bowl::OFF_SPIN, 25, 90, 21},
        {"Hilton Kellerman", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::OFF_SPIN, 29, 50, 9},
        {"Arno Dreyling", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 32, 88, 10},
        {"Jurie Gerwel", Role::BATSMAN, Bat::TOP_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 22, 66, 9},
        {"Milton Kestell", Role::ALL_ROUNDER, Bat::MIDDLE_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 31, 94, 21},
        {"Gavin Vermaaken", Role::BATSMAN, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::MEDIUM_RIGHT_HAND, 30, 80, 25},
        {"Rowan Brinkley", Role::ALL_ROUNDER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 29, 60, 24},
        {"Alwyn Tredoux", Role::ALL_ROUNDER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 28, 55, 21},
        {"Sizwe Nqwala", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 33, 48, 36},
        {"Tertius Verhoeve", Role::ALL_ROUNDER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_MEDIUM_RIGHT_HAND, 31, 52, 16},
        {"Mandisi Zwelinzi", Role::BOWLER, Bat::LOWER_ORDER_RIGHT_HAND, Bowl::FAST_RIGHT_HAND, 29, 75, 32},
    }}};

} // namespace

// With constinit, the build fails if a team cannot be set up at compile time. The teams are
// therefore ready before any code runs, and static initializers in other files may use them
// whatever the order.
constinit const LegendaryTeam LegendaryTeam::Australia2015ODIWorldCupLegends{AUSTRALIA_2015};
// The names of the T20 winners give only the year, while those of the ODI winners also name the
// World Cup. The same holds for England2022Legends and India2007Legends.
constinit const LegendaryTeam LegendaryTeam::Australia2021Legends{AUSTRALIA_2021};
constinit const LegendaryTeam LegendaryTeam::England2019ODIWorldCupLegends{ENGLAND_2019};
constinit const LegendaryTeam LegendaryTeam::England2022Legends{ENGLAND_2022};
// Named after a series, since this side's text is about the 2002 Natwest win and not a World Cup.
constinit const LegendaryTeam LegendaryTeam::India2002NatwestLegends{INDIA_2002};
constinit const LegendaryTeam LegendaryTeam::India2007Legends{INDIA_2007};
constinit const LegendaryTeam LegendaryTeam::India2011ODIWorldCupLegends{INDIA_2011};
constinit const LegendaryTeam LegendaryTeam::SouthAfrica438Legends{SOUTH_AFRICA_438};

} // namespace kivo
