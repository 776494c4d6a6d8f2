/*
 * Supplies the first and last names for Australian and New Zealand players. The four arrays are
 * constants with no code of their own; each std::string_view refers to a literal, so a name can be
 * passed around without a copy or an owner. Each size must match its list, since a missing entry
 * would become an empty view without a compile error. The nationalities keep separate lists, so an
 * edit to one leaves the other as it was.
 */
#pragma once

#include <array>
#include <string_view>

// Common names of each nationality.
namespace kivo::names {

// Martin and Ryan are also last names below, so a player could carry one of them twice if the two
// halves are drawn independently.
inline constexpr std::array<std::string_view, 99> AUSTRALIAN_FIRST_NAMES{
    "Aaron",   "Adam",     "Alex",    "Andrew",  "Angus",   "Anthony", "Archie", "Bailey", "Ben",     "Blake",
    "Bradley", "Brendan",  "Brodie",  "Callum",  "Cameron", "Charlie", "Chris",  "Connor", "Cooper",  "Craig",
    "Daniel",  "Darcy",    "Darren",  "David",   "Dean",    "Dominic", "Dylan",  "Edward", "Elliot",  "Ethan",
    "Evan",    "Felix",    "Finn",    "Flynn",   "Fraser",  "Gareth",  "George", "Grant",  "Greg",    "Harry",
    "Harvey",  "Hayden",   "Henry",   "Hugh",    "Ian",     "Isaac",   "Jack",   "Jacob",  "Jake",    "James",
    "Jamie",   "Jarrod",   "Jason",   "Joel",    "Jordan",  "Joseph",  "Josh",   "Keith",  "Kieran",  "Kyle",
    "Lachlan", "Lewis",    "Liam",    "Louis",   "Luke",    "Marcus",  "Mark",   "Martin", "Matthew", "Max",
    "Michael", "Mitchell", "Nathan",  "Neil",    "Nick",    "Noah",    "Oliver", "Oscar",  "Owen",    "Patrick",
    "Paul",    "Peter",    "Philip",  "Richard", "Riley",   "Robert",  "Ross",   "Ryan",   "Sam",     "Scott",
    "Sean",    "Simon",    "Stephen", "Stuart",  "Thomas",  "Tim",     "Toby",   "Trent",  "Tristan"};

// Much shorter than the other lists here, so last names repeat often: with even draws, eleven
// players get eleven different ones only about 3 times in 100.
inline constexpr std::array<std::string_view, 20> AUSTRALIAN_LAST_NAMES{
    "Anderson", "Bennett", "Brown",    "Campbell", "Davis",   "Harris",   "Jones",    "Kelly",  "King",  "Martin",
    "Murray",   "Nguyen",  "Robinson", "Ryan",     "Stewart", "Sullivan", "Thompson", "Walker", "White", "Wilson"};

// 88 of these are also in the Australian list; the other twelve are Ariki, Hamish, Hemi, Hunter,
// Logan, Manaia, Mason, Nikau, Rawiri, Tama, Tane and Wiremu. A name therefore does not identify a
// nationality.
inline constexpr std::array<std::string_view, 100> NZ_FIRST_NAMES{
    "Aaron",   "Adam",    "Alex",    "Andrew",  "Angus",   "Anthony", "Archie", "Ariki",   "Ben",     "Blake",
    "Bradley", "Brendan", "Callum",  "Cameron", "Charlie", "Chris",   "Connor", "Craig",   "Daniel",  "Darren",
    "David",   "Dean",    "Dominic", "Dylan",   "Edward",  "Elliot",  "Ethan",  "Evan",    "Felix",   "Finn",
    "Fraser",  "Gareth",  "George",  "Grant",   "Greg",    "Hamish",  "Harry",  "Harvey",  "Hemi",    "Henry",
    "Hugh",    "Hunter",  "Ian",     "Isaac",   "Jack",    "Jacob",   "Jake",   "James",   "Jamie",   "Jason",
    "Joel",    "Jordan",  "Joseph",  "Josh",    "Keith",   "Kieran",  "Kyle",   "Lewis",   "Liam",    "Logan",
    "Louis",   "Luke",    "Manaia",  "Marcus",  "Mark",    "Martin",  "Mason",  "Matthew", "Max",     "Michael",
    "Nathan",  "Neil",    "Nick",    "Nikau",   "Noah",    "Oliver",  "Oscar",  "Owen",    "Patrick", "Paul",
    "Peter",   "Philip",  "Rawiri",  "Richard", "Robert",  "Ross",    "Ryan",   "Sam",     "Scott",   "Sean",
    "Simon",   "Stephen", "Stuart",  "Tama",    "Tane",    "Thomas",  "Tim",    "Toby",    "Tristan", "Wiremu"};

// Cameron, Craig, Fraser, Grant, Hunter, Lewis, Martin, Ross, Scott and Thomas are first names
// too. With 100 first names, these 99 give 9900 pairs, five times the 1980 of the Australian
// lists.
inline constexpr std::array<std::string_view, 99> NZ_LAST_NAMES{
    "Adams",    "Aitken",    "Allan",   "Anderson",  "Armstrong",  "Baker",    "Bell",     "Bennett",  "Black",
    "Brown",    "Burns",     "Cameron", "Campbell",  "Carter",     "Clark",    "Cooper",   "Craig",    "Crawford",
    "Davidson", "Davis",     "Douglas", "Duncan",    "Edwards",    "Elliott",  "Ferguson", "Findlay",  "Forbes",
    "Fraser",   "Gibson",    "Gordon",  "Graham",    "Grant",      "Gray",     "Hall",     "Hamilton", "Harris",
    "Henare",   "Henderson", "Hill",    "Hohepa",    "Hunter",     "Jackson",  "Johnston", "Jones",    "Kerr",
    "King",     "Kingi",     "Lewis",   "MacGregor", "Marshall",   "Martin",   "McDonald", "McIntyre", "McKay",
    "McKenzie", "McLean",    "McLeod",  "McMillan",  "Miller",     "Milne",    "Mitchell", "Moore",    "Morgan",
    "Morrison", "Muir",      "Munro",   "Murray",    "Ngata",      "Paki",     "Parata",   "Parker",   "Paterson",
    "Reid",     "Richards",  "Ritchie", "Roberts",   "Robertson",  "Ross",     "Russell",  "Scott",    "Shaw",
    "Simpson",  "Sinclair",  "Stevens", "Stewart",   "Sutherland", "Tamihana", "Thomas",   "Thomson",  "Turner",
    "Walker",   "Wallace",   "Ward",    "Watson",    "White",      "Wilson",   "Wood",     "Wright",   "Young"};

} // namespace kivo::names
