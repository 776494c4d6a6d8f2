/*
 * Describes a country by its name, flag, appearance group and currency, and provides thirteen of
 * them as compile-time constants. The name also serves as the identity: it decides equality and is
 * the key under which a country is saved, so withSavedKey can lead from a loaded key back to the
 * full data.
 */
#pragma once

#include "core/money/currency_type.h"

namespace kivo {

// The appearance group from which a player's face and avatar colours are chosen.
enum class Race { INDIAN, SIKH, WHITE, BLACK, BLACK_OR_WHITE };

struct Country {
    std::string_view name;
    std::string_view flagName;
    Race race = Race::INDIAN;
    // Preselected for a new club of this country.
    CurrencyType currencyType;

    // Only declared here, since Country is still incomplete inside its own body. The constexpr
    // definitions follow the struct.
    static const Country AFGHANISTAN, AUSTRALIA, BANGLADESH, ENGLAND, IRELAND, SCOTLAND, INDIA, PAKISTAN, NEW_ZEALAND,
        SOUTH_AFRICA, SRI_LANKA, WEST_INDIES, ZIMBABWE;
    static std::vector<Country> getAllCountries();

    // Australia, England, India and South Africa come up twice as often as the others.
    static Country getRandomCountry();
    static Country getRandomCountryExcept(const Country& except);

    // New Zealand gives "flags/newzealand", because the path is built from flagName and not from
    // the name on display.
    std::string getFlagSprite() const { return "flags/" + std::string(flagName); }

    constexpr bool operator==(const Country& other) const { return name == other.name; }

    // Renaming a country would leave anything saved under the old name without a match.
    std::string_view savedKey() const { return name; }
    // Gives null for an unknown key. The pointer refers into a table that lasts for the whole run,
    // so the caller must not delete it.
    static const Country* withSavedKey(std::string_view key);
};

inline constexpr Country Country::AFGHANISTAN{"Afghanistan", "afghanistan", Race::INDIAN, CurrencyType::AFGHANI};
inline constexpr Country Country::AUSTRALIA{"Australia", "australia", Race::WHITE, CurrencyType::DOLLAR};
inline constexpr Country Country::BANGLADESH{"Bangladesh", "bangladesh", Race::INDIAN, CurrencyType::BANGLADESH_TAKA};
inline constexpr Country Country::ENGLAND{"England", "england", Race::WHITE, CurrencyType::BRITISH_POUND};
inline constexpr Country Country::IRELAND{"Ireland", "ireland", Race::WHITE, CurrencyType::EURO};
inline constexpr Country Country::SCOTLAND{"Scotland", "scotland", Race::WHITE, CurrencyType::EURO};
inline constexpr Country Country::INDIA{"India", "india", Race::INDIAN, CurrencyType::INDIAN_RUPEE};
inline constexpr Country Country::PAKISTAN{"Pakistan", "pakistan", Race::INDIAN, CurrencyType::PAKISTAN_RUPEE};
inline constexpr Country Country::NEW_ZEALAND{"New Zealand", "newzealand", Race::WHITE, CurrencyType::DOLLAR};
inline constexpr Country Country::SOUTH_AFRICA{"South Africa", "southafrica", Race::BLACK_OR_WHITE,
                                               CurrencyType::DOLLAR};
inline constexpr Country Country::SRI_LANKA{"Sri Lanka", "srilanka", Race::INDIAN, CurrencyType::DOLLAR};
inline constexpr Country Country::WEST_INDIES{"West Indies", "westindies", Race::BLACK, CurrencyType::DOLLAR};
inline constexpr Country Country::ZIMBABWE{"Zimbabwe", "zimbabwe", Race::BLACK_OR_WHITE, CurrencyType::DOLLAR};

} // namespace kivo
