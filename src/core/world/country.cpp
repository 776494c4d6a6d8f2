/*
 * Lists the countries, draws one at random and finds one by its saved key.
 */
#include "core/world/country.h"

#include "core/utils/coin_flip.h"
#include "core/utils/table.h"

#include <array>

namespace kivo {

std::vector<Country> Country::getAllCountries() {
    return {AFGHANISTAN, AUSTRALIA, BANGLADESH,   ENGLAND,   IRELAND,     INDIA,   NEW_ZEALAND,
            PAKISTAN,    SCOTLAND,  SOUTH_AFRICA, SRI_LANKA, WEST_INDIES, ZIMBABWE};
}

Country Country::getRandomCountry() {
    // Seventeen entries, with four countries in twice, so India has 2 chances in 17 and Ireland
    // has 1.
    static constexpr std::array DRAW{AUSTRALIA,    AUSTRALIA,   ENGLAND,  ENGLAND,     NEW_ZEALAND, SOUTH_AFRICA,
                                     SOUTH_AFRICA, ZIMBABWE,    IRELAND,  WEST_INDIES, PAKISTAN,    SRI_LANKA,
                                     BANGLADESH,   AFGHANISTAN, SCOTLAND, INDIA,       INDIA};
    return CoinFlip::pick(DRAW);
}

Country Country::getRandomCountryExcept(const Country& except) {
    Country country = getRandomCountry();
    // Drawing again keeps the weights among the rest: without India, Australia has 2 chances in
    // 15.
    while (country == except) {
        country = getRandomCountry();
    }
    return country;
}

const Country* Country::withSavedKey(std::string_view key) {
    // Static, because the returned pointer refers into this table.
    static const auto table = getAllCountries();
    return findBySavedKey(table, key);
}

} // namespace kivo
