/*
 * Checks the fixed tables of countries and towns and the reading of colours. Random draws are
 * replaced by a counter, and towns are looked up by the key under which they are saved.
 */
#include "core/world/kivo_color.h"
#include "core/world/location.h"
#include "core/world/team_name.h"
#include "foundation/random.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace kivo {
namespace {

using testing::ElementsAre;

TEST(Country, FourCountriesAreDrawnTwiceAsOften) {
    int next = 0;
    // Counts upwards instead of drawing at random, so 17 draws go once through a pool of 17
    // entries: 13 countries, four of them listed twice.
    const rng::Script everyDrawInTurn([&](int, int upper) { return next++ % upper; });
    std::map<std::string_view, int> draws;
    for (int i = 0; i < 17; ++i) {
        ++draws[Country::getRandomCountry().name];
    }
    const std::set<std::string_view> doubled{"Australia", "England", "India", "South Africa"};
    for (const Country& country : Country::getAllCountries()) {
        EXPECT_EQ(draws[country.name], doubled.contains(country.name) ? 2 : 1) << country.name;
    }
    EXPECT_EQ(Country::getRandomCountryExcept(Country::AUSTRALIA), Country::ENGLAND);
}

TEST(Location, ListsACountrysTownsByName) {
    std::vector<std::string_view> towns;
    for (const Location& location :
         Location::getLocationsForCountryOfSize(Country::ENGLAND, LocationSizeEnum::BIG_CITY)) {
        towns.push_back(location.town);
    }
    EXPECT_THAT(towns, ElementsAre("Brighton & Hove", "Chelmsford", "Durham", "Leeds", "Leicester", "London",
                                   "Nottingham", "Southampton", "Stretford", "Taunton"));
    EXPECT_TRUE(Location::getLocationsForCountry(Country::WEST_INDIES).empty());
}

// The two Hyderabads are equal, yet neither may come back as the other.
TEST(Location, EveryTownIsFoundAgainByItsSavedKey) {
    auto towns = Location::getAllLocations();
    EXPECT_EQ(towns.size(), 172U);
    // These are added by hand so that their keys are tried as well.
    towns.insert(towns.end(),
                 {Location::BANGALORE, Location::DELHI, Location::JOBURG, Location::MIDDLESEX, Location::SYDNEY});
    for (const Location& town : towns) {
        const Location* found = Location::withSavedKey(town.savedKey());
        // Stops here on a failure, since the next check dereferences the pointer.
        ASSERT_NE(found, nullptr) << town.town;
        EXPECT_EQ(std::tie(found->teamPrefix, found->country, found->locationSize),
                  std::tie(town.teamPrefix, town.country, town.locationSize));
    }
    // A known town with the wrong country must not match by its name alone.
    EXPECT_EQ(Location::withSavedKey("Hyderabad, England"), nullptr);
}

TEST(KivoColor, ReadsSixOrEightDigitsInEitherCase) {
    const auto bytes = [](float r, float g, float b, float a) { return KivoColor(r / 255, g / 255, b / 255, a / 255); };
    EXPECT_EQ(KivoColor("#1b59ab"), bytes(0x1B, 0x59, 0xAB, 0xFF));
    EXPECT_EQ(KivoColor("#252525E8"), bytes(0x25, 0x25, 0x25, 0xE8));
    // Too few digits, a character that is no hex digit, a missing # at the right length, and
    // nothing at all: each gives transparent black.
    for (const std::string_view malformed : {"#12345", "#12345G", "1234567", ""}) {
        EXPECT_EQ(KivoColor(malformed), bytes(0, 0, 0, 0)) << malformed;
    }
}

// Components are clamped, so 2 becomes FF and -1 becomes 00, and 0.5 * 255 = 127.5 rounds up to 80
// in hex. The other way, 33 in hex is 51 / 255 = 0.2.
TEST(KivoColor, ConvertsToAndFromComponents) {
    EXPECT_EQ(KivoColor(2, 0.5F, -1, 1), KivoColor("#FF8000FF"));
    const auto [r, g, b, a] = KivoColor("#FF003366").color();
    EXPECT_THAT((std::array{r, g, b, a}), ElementsAre(1.0F, 0.0F, 0.2F, 0.4F));
}

} // namespace
} // namespace kivo
