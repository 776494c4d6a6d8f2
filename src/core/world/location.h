#pragma once

#include "core/world/country.h"

namespace kivo {

enum class LocationSizeEnum { BIG_CITY, REGULAR_CITY };

// A club's home town.
struct Location {
    std::string_view town;
    // The first part of the name of a club in this town.
    std::string_view teamPrefix;
    Country country;
    LocationSizeEnum locationSize = LocationSizeEnum::BIG_CITY;
    // A short fact about the town, which few towns have.
    std::string_view funFact;

    static const Location BANGALORE, DELHI, JOBURG, MIDDLESEX, SYDNEY;
    static std::vector<Location> getAllLocations();
    // Both in the order of the towns' names.
    static std::vector<Location> getLocationsForCountry(const Country& country);
    static std::vector<Location> getLocationsForCountryOfSize(const Country& country, LocationSizeEnum size);

    std::string getTownAndCountryString() const;

    // The country is not compared, so the two Hyderabads are equal.
    constexpr bool operator==(const Location& other) const { return town == other.town; }

    std::string savedKey() const { return getTownAndCountryString(); }
    static const Location* withSavedKey(std::string_view key);
};

} // namespace kivo
