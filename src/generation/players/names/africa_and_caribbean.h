/*
 * Holds the first and last names for South African and West Indian players as compile-time tables.
 * Being inline constexpr, each table is one shared object however many sources include the header,
 * and its views point at string literals that last for the whole run. The sizes are written by
 * hand: one entry too many fails to compile, while one too few leaves an empty name at the end.
 */
#pragma once

#include <array>
#include <string_view>

// Common names of each nationality.
namespace kivo::names {

// Sorted by byte value, which is why JP stands before Jabu: capitals come before small letters. In
// UTF-8, André takes six bytes for its five letters.
inline constexpr std::array<std::string_view, 90> SOUTH_AFRICA_FIRST_NAMES{
    "Adriaan",  "Albie",   "Andile",   "André",   "Anton",   "Armand",   "Ayanda",  "Bandile", "Barend",   "Bongani",
    "Brandon",  "Byron",   "Carel",    "Christo", "Clinton", "Cobus",    "Corne",   "Craig",   "Danie",    "Deon",
    "Dewald",   "Dirk",    "Dumisani", "Eben",    "Etienne", "Francois", "Gareth",  "Gerhard", "Gert",     "Grant",
    "Hanno",    "Hendrik", "Henk",     "Herman",  "JP",      "Jabu",     "Jaco",    "Jacques", "Jannie",   "Johan",
    "Juan",     "Kabelo",  "Kagiso",   "Karabo",  "Katlego", "Khaya",    "Kobus",   "Kyle",    "Lebo",     "Leon",
    "Lindani",  "Lourens", "Luthando", "Lwazi",   "Mandla",  "Marius",   "Morne",   "Mpho",    "Musa",     "Neil",
    "Nico",     "Nkosi",   "Pieter",   "Riaan",   "Ruan",    "Rudi",     "Sandile", "Schalk",  "Sibusiso", "Sifiso",
    "Simphiwe", "Sipho",   "Siya",     "Sizwe",   "Stefan",  "Tebogo",   "Thabo",   "Thando",  "Themba",   "Theuns",
    "Tiaan",    "Tshepo",  "Tumelo",   "Vusi",    "Warren",  "Wayne",    "Werner",  "Wian",    "Willem",   "Xolani"};

// Nkosi is also a first name above, so a name alone does not tell which list it came from. With 90
// first names, these 46 give 4140 pairs.
inline constexpr std::array<std::string_view, 46> SOUTH_AFRICA_LAST_NAMES{
    "Barnard", "Bekker",      "Booysen",   "Botha",   "Buthelezi",  "Cele",    "Cloete",    "Coetzee",
    "Dlamini", "Engelbrecht", "Erasmus",   "Fourie",  "Govender",   "Grobler", "Jacobs",    "Jansen",
    "Joubert", "Khumalo",     "Kotze",     "Kruger",  "Lombard",    "Louw",    "Mabaso",    "Mahlangu",
    "Marais",  "Meyer",       "Mkhize",    "Mokoena", "Molefe",     "Moyo",    "Mthembu",   "Naidoo",
    "Ndlovu",  "Nel",         "Ngcobo",    "Nkosi",   "Oosthuizen", "Pillay",  "Potgieter", "Radebe",
    "Sithole", "Smit",        "Swanepoel", "Venter",  "Viljoen",    "Zulu"};

// Andre has no accent here, unlike in the South African list, so the two do not compare equal.
// Anton, Brandon, Clinton, Deon and Leon do stand in both.
inline constexpr std::array<std::string_view, 70> WEST_INDIES_FIRST_NAMES{
    "Akeem",   "Alwin",    "Andre",   "Anton",  "Ashton",  "Barrington", "Brandon", "Carlton",   "Cedric",  "Clayton",
    "Clinton", "Colin",    "Conrad",  "Curtis", "Damion",  "Dario",      "Darnell", "Delroy",    "Denzil",  "Deon",
    "Derrick", "Desmond",  "Devon",   "Dexter", "Donovan", "Dwight",     "Elton",   "Errol",     "Everton", "Fabian",
    "Floyd",   "Garfield", "Glenroy", "Horace", "Jamal",   "Jaron",      "Javon",   "Jean-Paul", "Jerome",  "Jevaughn",
    "Junior",  "Kadeem",   "Keon",    "Keron",  "Kevon",   "Kirk",       "Lamar",   "Lennox",    "Leon",    "Leroy",
    "Linton",  "Lloyd",    "Marlon",  "Nigel",  "Odane",   "Omari",      "Orlando", "Rasheed",   "Renaldo", "Ricardo",
    "Rohan",   "Romario",  "Roston",  "Shamar", "Sheldon", "Tevin",      "Trevor",  "Tyrone",    "Vernon",  "Winston"};

// DaCosta, McFarlane and McKenzie carry a capital inside the word, so code that changes the case
// of names would damage them.
inline constexpr std::array<std::string_view, 45> WEST_INDIES_LAST_NAMES{
    "Alleyne", "Baptiste",    "Barrett", "Beckford",  "Benjamin",  "Blackman", "Boyce",     "Campbell", "Charles",
    "Clarke",  "Cumberbatch", "DaCosta", "Daley",     "Forde",     "Francis",  "Gittens",   "Gordon",   "Grant",
    "Greaves", "Griffith",    "Henry",   "Hinds",     "Hippolyte", "Inniss",   "James",     "Jordan",   "Joseph",
    "King",    "Layne",       "Maynard", "McFarlane", "McKenzie",  "Mohammed", "Nurse",     "Persaud",  "Pierre",
    "Prescod", "Ramdeen",     "Reid",    "Sealy",     "Skeete",    "Springer", "Toussaint", "Weekes",   "Yearwood"};

} // namespace kivo::names
