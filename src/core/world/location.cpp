/*
 * Holds the table of towns with their country, size, team prefix and, for some, a fact, and
 * answers lookups on it. The table is built on first use and stays unchanged from then on. Lookups
 * by country or size hand out copies, while a lookup by saved key gives a pointer into the table
 * itself. A few towns also exist as named constants, which repeat the details of their table
 * entries.
 */
#include "core/world/location.h"

#include <fmt/format.h>

#include <algorithm>

namespace kivo {
namespace {

using enum LocationSizeEnum;

// One line of the table, without the country and size that its whole group shares.
struct Town {
    std::string_view name;
    // Falls back to the town's own name when an entry leaves it out: Perth keeps "Perth", while
    // Leeds is given "Yorkshire". The default reads `name`, so `name` must stay declared before
    // it.
    std::string_view teamPrefix = name;
    std::string_view funFact;
};

constexpr std::string_view MUMBAI_FACT = "India's first ever train ran between Mumbai and Thane.";
// Used by the table and by Location::BANGALORE, so that both carry the same text.
constexpr std::string_view BANGALORE_FACT =
    "Bangalore ranked the most liveable Indian city with a population of over a "
    "million under the Ease of Living Index 2020";
constexpr std::string_view DELHI_FACT = "The Red Fort in Delhi was orginally white.";
constexpr std::string_view CHANDIGARH_FACT =
    "Chandigarh was one of the early planned cities in post-independence "
    "India and is internationally known for its architecture and urban "
    "design";
constexpr std::string_view AHMEDABAD_FACT =
    "The cricket stadium of Ahmedabad seats 132,000 spectators, more than any other stadium in the world.";

std::vector<Location> listTowns() {
    std::vector<Location> towns;
    // Adds one group of towns that share a country and a size. The views in each Town point at
    // string literals, so they outlive the temporary list.
    const auto add = [&](const Country& country, LocationSizeEnum size, std::initializer_list<Town> entries) {
        for (const Town& town : entries) {
            towns.push_back({town.name, town.teamPrefix, country, size, town.funFact});
        }
    };
    add(Country::AUSTRALIA, BIG_CITY,
        {{"Adelaide"},
         {"Hobart"},
         {"Canberra"},
         {"Perth"},
         {"Sydney"},
         {"Brisbane"},
         {"Darwin"},
         {"Melbourne"},
         {"Gold Coast"},
         {"Cairns"}});
    // The values are matched by position, so an entry with a fact must also spell out its prefix.
    // That is why Mumbai is written twice, while Hyderabad needs its name alone.
    add(Country::INDIA, BIG_CITY,
        {{"Mumbai", "Mumbai", MUMBAI_FACT},
         {"Bangalore", "Bangalore", BANGALORE_FACT},
         {"Chennai", "Madras"},
         {"Kolkata", "Bengal", "The Port of Kolkata is the country's oldest operating port."},
         {"Delhi", "Delhi", DELHI_FACT},
         {"Chandigarh", "Punjab", CHANDIGARH_FACT},
         {"Jaipur", "Jaipur", "Jaipur hosts the world's largest literary festival. It is also free!"},
         {"Hyderabad"},
         {"Pune", "Pune", "India’s First Girls’ School was started in Pune"},
         {"Cochin", "Kochi"}});
    add(Country::ENGLAND, BIG_CITY,
        {{"Stretford", "Lancashire"},
         {"Leeds", "Yorkshire"},
         {"Southampton", "Hampshire"},
         {"Nottingham"},
         {"Brighton & Hove", "Sussex"},
         {"London"},
         {"Chelmsford", "Essex"},
         {"Taunton", "Somerset"},
         {"Durham"},
         {"Leicester"}});
    add(Country::SOUTH_AFRICA, BIG_CITY, {{"Cape Town"}, {"Pretoria"}, {"Johannesburg"}});
    add(Country::PAKISTAN, BIG_CITY, {{"Multan"}, {"Karachi"}, {"Lahore"}, {"Islamabad"}});
    add(Country::BANGLADESH, BIG_CITY, {{"Dhaka"}});
    // A second group for Bangladesh, as one call to `add` covers a single size.
    add(Country::BANGLADESH, REGULAR_CITY,
        {{"Chittagong"},
         {"Comilla"},
         {"Rangpur"},
         {"Rajshahi"},
         {"Sylhet"},
         {"Khulna"},
         {"Mymensingh"},
         {"Barisal"},
         {"Tongi"},
         {"Narayanganj"},
         {"Bogra"},
         {"Cox's Bazar"},
         {"Jessore"}});
    add(Country::SOUTH_AFRICA, REGULAR_CITY,
        {{"Port Elizabeth"},
         {"Durban"},
         {"Bloemfontein"},
         {"East London"},
         {"Soweto"},
         {"Paarl"},
         {"Umtata"},
         {"Maseru"},
         {"Gaborone"},
         {"Vereeniging"},
         {"Mossel Bay"}});
    // Hyderabad is here and in India's list, so a town's name alone does not identify a location.
    add(Country::PAKISTAN, REGULAR_CITY,
        {{"Peshawar"},
         {"Rawalpindi"},
         {"Quetta"},
         {"Faisalabad"},
         {"Gujranwala"},
         {"Hyderabad"},
         {"Bahawalpur"},
         {"Sargodha"},
         {"Sialkot"},
         {"Sukkur"},
         {"Larkana"},
         {"Gujrat"}});
    add(Country::ENGLAND, REGULAR_CITY,
        {{"Cambridge", "Cambdrigeshire"},
         {"Norwich", "Norfolk"},
         {"Manchester"},
         {"Derby", "Derbyshire"},
         {"Cardiff"},
         {"South London", "Surrey"},
         {"Truro", "Cornwall"},
         {"Exeter", "Devon"},
         {"Dorchester", "Dorset"},
         {"Shrewsbury", "Shropshire"},
         {"Birmingham", "West Midlands"},
         {"Liverpool", "Merseyside"},
         {"Maidstone", "Kent"},
         {"Ipswich", "Suffolk"}});
    // Ireland has no big city here, and neither have Scotland, Zimbabwe, Sri Lanka, New Zealand
    // and Afghanistan, so asking for their big cities gives an empty list.
    add(Country::IRELAND, REGULAR_CITY, {{"Dublin"}, {"Limerick"}, {"Galway"}, {"Cork"}, {"Belfast"}, {"Derry"}});
    add(Country::SCOTLAND, REGULAR_CITY, {{"Edinburgh"}, {"Glasgow"}});
    add(Country::ZIMBABWE, REGULAR_CITY, {{"Harare"}, {"Bulawayo"}});
    add(Country::SRI_LANKA, REGULAR_CITY,
        {{"Colombo"},
         {"Negombo"},
         {"Kandy"},
         {"Jaffna"},
         {"Mt. Lavinia"},
         {"Galle"},
         {"Moratuwa"},
         {"Trincomalee"},
         {"Kalmunai"},
         {"Vavuniya"},
         {"Ratnapura"},
         {"Dambulla"}});
    add(Country::NEW_ZEALAND, REGULAR_CITY,
        {{"Christchurch"},
         {"Wellington"},
         {"Auckland"},
         {"Napier"},
         {"Hamilton"},
         {"Tauranga"},
         {"Lower Hutt"},
         {"Dunedin"},
         {"Palmerston North"},
         {"New Plymouth"},
         {"Rotorua"},
         {"Nelson"},
         {"Greymouth"},
         {"Mt Cook"},
         {"Gisborne"},
         {"Invercargill"}});
    add(Country::AUSTRALIA, REGULAR_CITY,
        {{"Townsville"}, {"Newcastle"}, {"Wollongong"}, {"Geelong"}, {"Toowoomba"}, {"Albany"}});
    add(Country::INDIA, REGULAR_CITY, {{"Goa"},           {"Bhopal"},     {"Lucknow"},
                                       {"Patna"},         {"Ranchi"},     {"Gwalior"},
                                       {"Visakhapatnam"}, {"Indore"},     {"Ahmedabad", "Ahmedabad", AHMEDABAD_FACT},
                                       {"Varanasi"},      {"Madurai"},    {"Cuttack"},
                                       {"Nagpur"},        {"Raipur"},     {"Bhubaneswar"},
                                       {"Dehradun"},      {"Leh"},        {"Kanpur"},
                                       {"Vadodara"},      {"Surat"},      {"Ghaziabad"},
                                       {"Ludhiana"},      {"Puducherry"}, {"Jodhpur"},
                                       {"Srinagar"},      {"Shimla"},     {"Gandhinagar"},
                                       {"Jammu"}});
    add(Country::AFGHANISTAN, REGULAR_CITY,
        {{"Kabul"},
         {"Kandahar"},
         {"Mazar-e Sharif"},
         {"Herat"},
         {"Jalalabad"},
         {"Kunduz"},
         {"Ghazni"},
         {"Baghlan"},
         {"Khanabad"},
         {"Khulm"},
         {"Taloqan"},
         {"Zaranj"}});
    // No group names the West Indies, so getLocationsForCountry gives an empty list for them.
    return towns;
}

const std::vector<Location>& allTowns() {
    // Built once, on the first call. Nothing changes the vector afterwards, which keeps the
    // pointers from withSavedKey valid.
    static const std::vector<Location> towns = listTowns();
    return towns;
}

} // namespace

// Set up at compile time, so the constant does not depend on the table being built. Its details
// are written out a second time here, and a change to the table entry must be repeated, or the two
// would drift apart.
constinit const Location Location::BANGALORE{"Bangalore", "Bangalore", Country::INDIA, BIG_CITY, BANGALORE_FACT};
constinit const Location Location::DELHI{"Delhi", "Delhi", Country::INDIA, BIG_CITY, DELHI_FACT};
constinit const Location Location::JOBURG{"Johannesburg", "Johannesburg", Country::SOUTH_AFRICA, BIG_CITY};
// The town is London, whatever the constant is called; the table has no entry named Middlesex.
constinit const Location Location::MIDDLESEX{"London", "London", Country::ENGLAND, BIG_CITY};
constinit const Location Location::SYDNEY{"Sydney", "Sydney", Country::AUSTRALIA, BIG_CITY};

// Copies the whole table in the order it was written, with a country's big cities apart from its
// regular ones.
std::vector<Location> Location::getAllLocations() {
    return allTowns();
}

std::vector<Location> Location::getLocationsForCountry(const Country& country) {
    std::vector<Location> towns;
    std::ranges::copy_if(allTowns(), std::back_inserter(towns),
                         [&](const Location& location) { return location.country == country; });
    // Sorting by town name mixes the sizes: for Australia, the regular city Albany comes between
    // the big cities Adelaide and Brisbane.
    std::ranges::stable_sort(towns, {}, &Location::town);
    return towns;
}

std::vector<Location> Location::getLocationsForCountryOfSize(const Country& country, LocationSizeEnum size) {
    std::vector<Location> towns = getLocationsForCountry(country);
    // Erasing keeps the order, so the result is still sorted by town. For Bangladesh and BIG_CITY,
    // Dhaka alone remains.
    std::erase_if(towns, [size](const Location& location) { return location.locationSize != size; });
    return towns;
}

std::string Location::getTownAndCountryString() const {
    return fmt::format("{}, {}", town, country.name);
}

// Gives null when no entry has this key. The pointer belongs to the table, so the caller must not
// delete it.
const Location* Location::withSavedKey(std::string_view key) {
    const auto found = std::ranges::find_if(allTowns(), [key](const Location& location) {
        // The quick test on the start of the key spares other towns the full comparison. It also
        // means that a saved key must begin with the town's name, or its location would not be
        // found.
        return key.starts_with(location.town) && key == location.savedKey();
    });
    return found == allTowns().end() ? nullptr : &*found;
}

} // namespace kivo
