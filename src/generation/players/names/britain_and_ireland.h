/*
 * Keeps the first and last names for English and Irish players in four constant arrays of 100
 * entries each. The entries are ready to show as they stand, capitals and apostrophes included,
 * and refer to string literals, so they live as long as the program. Adding a name means raising
 * the size too, or the compiler rejects the list; removing one without lowering the size leaves an
 * empty name at the end.
 */
#pragma once

#include <array>
#include <string_view>

// Common names of each nationality.
namespace kivo::names {

// Short forms such as Ben, Chris, Josh, Sam and Will are entries in their own right, with no link
// to a long form. Graham is also among the last names below.
inline constexpr std::array<std::string_view, 100> ENGLAND_FIRST_NAMES{
    "Aaron",  "Adam",   "Alex",    "Alfie",   "Andrew",  "Angus",   "Anthony", "Archie",  "Arthur",  "Barnaby",
    "Ben",    "Blake",  "Bradley", "Brendan", "Callum",  "Cameron", "Charlie", "Chris",   "Clive",   "Connor",
    "Craig",  "Daniel", "Darren",  "David",   "Dean",    "Dominic", "Dylan",   "Edward",  "Elliot",  "Ethan",
    "Evan",   "Felix",  "Finn",    "Fraser",  "Freddie", "Gareth",  "George",  "Giles",   "Graham",  "Grant",
    "Greg",   "Harry",  "Harvey",  "Henry",   "Hugh",    "Ian",     "Isaac",   "Jack",    "Jacob",   "Jake",
    "James",  "Jamie",  "Jason",   "Joel",    "Jordan",  "Joseph",  "Josh",    "Keith",   "Kieran",  "Kyle",
    "Lewis",  "Liam",   "Louis",   "Luke",    "Marcus",  "Mark",    "Martin",  "Matthew", "Max",     "Michael",
    "Nathan", "Neil",   "Nick",    "Nigel",   "Noah",    "Oliver",  "Oscar",   "Owen",    "Patrick", "Paul",
    "Peter",  "Philip", "Reece",   "Richard", "Robert",  "Ross",    "Rupert",  "Ryan",    "Sam",     "Scott",
    "Sean",   "Simon",  "Stephen", "Stuart",  "Theo",    "Thomas",  "Tim",     "Toby",    "Tristan", "Will"};

// In alphabetical order without repeats, so under an even draw each name has a chance of one in
// 100. A second copy of a name would roughly double its chance, and the size would have to grow
// with it.
inline constexpr std::array<std::string_view, 100> ENGLAND_LAST_NAMES{
    "Abbott",   "Adams",    "Allen",     "Andrews",  "Atkinson", "Bailey",  "Baker",    "Barker",   "Barnes",
    "Bennett",  "Booth",    "Bradshaw",  "Brooks",   "Brown",    "Burton",  "Carter",   "Chambers", "Chapman",
    "Clark",    "Cole",     "Collins",   "Cooper",   "Cox",      "Davies",  "Dawson",   "Dixon",    "Edwards",
    "Ellis",    "Evans",    "Fisher",    "Fletcher", "Ford",     "Foster",  "Fox",      "Gibson",   "Graham",
    "Gray",     "Green",    "Griffiths", "Hall",     "Harper",   "Harris",  "Harrison", "Hart",     "Hayes",
    "Hill",     "Holmes",   "Holt",      "Howard",   "Hughes",   "Hunt",    "Jackson",  "Jenkins",  "Johnson",
    "Jones",    "Kemp",     "King",      "Knight",   "Lane",     "Lawson",  "Lloyd",    "Marshall", "Mason",
    "Miller",   "Mills",    "Mitchell",  "Moore",    "Morris",   "Newton",  "Osborne",  "Palmer",   "Parker",
    "Pearson",  "Phillips", "Porter",    "Powell",   "Price",    "Reed",    "Reynolds", "Richards", "Roberts",
    "Robinson", "Rogers",   "Russell",   "Saunders", "Shaw",     "Simpson", "Spencer",  "Sutton",   "Taylor",
    "Thompson", "Turner",   "Walker",    "Walton",   "Ward",     "Watts",   "Webb",     "Wells",    "West",
    "Wilkinson"};

// Variant spellings are separate entries, among them Brian and Bryan, Ciaran and Kieran, Cillian
// and Killian, so such a name has two chances in a draw. Names that Irish writes with accents,
// such as Sean and Padraig, stand here in plain letters, so a search with the accent finds
// nothing.
inline constexpr std::array<std::string_view, 100> IRISH_FIRST_NAMES{
    "Aaron",  "Adam",     "Aidan",   "Alan",    "Andrew",  "Anthony", "Barry",   "Brendan", "Brian",   "Bryan",
    "Cathal", "Cian",     "Ciaran",  "Cillian", "Colin",   "Colm",    "Conall",  "Conor",   "Cormac",  "Daire",
    "Damien", "Daniel",   "Dara",    "Darragh", "David",   "Declan",  "Denis",   "Dermot",  "Desmond", "Diarmuid",
    "Donal",  "Donnacha", "Dylan",   "Eamon",   "Emmet",   "Enda",    "Eoghan",  "Eoin",    "Evan",    "Fergal",
    "Fergus", "Fiachra",  "Finbar",  "Finn",    "Fintan",  "Fionn",   "Frank",   "Garrett", "Gavin",   "Gerard",
    "Hugh",   "Jack",     "James",   "John",    "Joseph",  "Keith",   "Kevin",   "Kieran",  "Killian", "Liam",
    "Lorcan", "Luke",     "Malachy", "Mark",    "Martin",  "Matthew", "Michael", "Neil",    "Niall",   "Noel",
    "Odhran", "Oisin",    "Oran",    "Owen",    "Padraig", "Patrick", "Paul",    "Peadar",  "Pearse",  "Peter",
    "Rian",   "Robert",   "Ronan",   "Rory",    "Ross",    "Ruairi",  "Ryan",    "Seamus",  "Sean",    "Senan",
    "Shane",  "Shay",     "Simon",   "Stephen", "Tadhg",   "Thomas",  "Tiernan", "Tomas",   "Ultan",   "Vincent"};

// The seventeen names from O’Brien to O’Sullivan use the curly apostrophe, so a search with a
// straight one misses them. In UTF-8 that sign takes three bytes, which makes O’Brien nine bytes
// long for seven characters. Callaghan and Farrell also stand without the prefix, as names of
// their own.
inline constexpr std::array<std::string_view, 100> IRISH_LAST_NAMES{
    "Barry",       "Boyle",     "Brady",      "Brennan",   "Buckley",    "Burke",       "Byrne",     "Cahill",
    "Callaghan",   "Carroll",   "Casey",      "Cassidy",   "Clarke",     "Collins",     "Connolly",  "Cullen",
    "Cunningham",  "Daly",      "Delaney",    "Devlin",    "Doherty",    "Dolan",       "Donovan",   "Doyle",
    "Duffy",       "Dunne",     "Egan",       "Farrell",   "Fitzgerald", "Fitzpatrick", "Flanagan",  "Flynn",
    "Foley",       "Gallagher", "Griffin",    "Hayes",     "Healy",      "Higgins",     "Hogan",     "Hurley",
    "Kavanagh",    "Keane",     "Kearney",    "Keating",   "Kelly",      "Kennedy",     "Kenny",     "Keogh",
    "Lynch",       "Lyons",     "MacDonnell", "Madden",    "Maguire",    "Maher",       "McCarthy",  "McDermott",
    "McDonagh",    "McGrath",   "McGuinness", "McKenna",   "McLoughlin", "McMahon",     "McNamara",  "Molloy",
    "Moloney",     "Mooney",    "Moran",      "Mullen",    "Murphy",     "Murray",      "Nolan",     "O’Brien",
    "O’Callaghan", "O’Connell", "O’Connor",   "O’Donnell", "O’Donoghue", "O’Dwyer",     "O’Farrell", "O’Grady",
    "O’Hara",      "O’Keeffe",  "O’Leary",    "O’Mahony",  "O’Neill",    "O’Reilly",    "O’Shea",    "O’Sullivan",
    "Power",       "Quinn",     "Regan",      "Ryan",      "Sheehan",    "Sheridan",    "Sweeney",   "Tierney",
    "Tobin",       "Walsh",     "Ward",       "Whelan"};

} // namespace kivo::names
