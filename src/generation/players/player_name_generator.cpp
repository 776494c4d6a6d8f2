/*
 * Builds a full name for a country by drawing a first and a last name from that country's two
 * lists. One table ties countries to lists, and getRandomName looks its country up there on each
 * call. The Sikh variant skips the table, because its surname is fixed.
 */
#include "generation/players/player_name_generator.h"

#include "core/exceptions.h"
#include "core/utils/coin_flip.h"
#include "core/world/country.h"
#include "generation/players/names/africa_and_caribbean.h"
#include "generation/players/names/australasia.h"
#include "generation/players/names/britain_and_ireland.h"
#include "generation/players/names/south_asia.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace kivo {
namespace {

using namespace names;

struct NameLists {
    Country country;
    // Spans only point at the name arrays, so countries can share one list without a copy.
    std::span<const std::string_view> firstNames;
    std::span<const std::string_view> lastNames;
};

// A country needs a row here before getRandomName can serve it. Bangladesh and Afghanistan use the
// Pakistani lists, Scotland the English ones and Zimbabwe the South African ones.
constexpr auto NAME_LISTS = std::to_array<NameLists>({
    {Country::INDIA, INDIAN_FIRST_NAMES, INDIAN_LAST_NAMES},
    {Country::PAKISTAN, PAKISTAN_FIRST_NAMES, PAKISTAN_LAST_NAMES},
    {Country::BANGLADESH, PAKISTAN_FIRST_NAMES, PAKISTAN_LAST_NAMES},
    {Country::AFGHANISTAN, PAKISTAN_FIRST_NAMES, PAKISTAN_LAST_NAMES},
    {Country::SRI_LANKA, SRI_LANKAN_FIRST_NAMES, SRI_LANKAN_LAST_NAMES},
    {Country::AUSTRALIA, AUSTRALIAN_FIRST_NAMES, AUSTRALIAN_LAST_NAMES},
    {Country::NEW_ZEALAND, NZ_FIRST_NAMES, NZ_LAST_NAMES},
    {Country::ENGLAND, ENGLAND_FIRST_NAMES, ENGLAND_LAST_NAMES},
    {Country::SCOTLAND, ENGLAND_FIRST_NAMES, ENGLAND_LAST_NAMES},
    {Country::IRELAND, IRISH_FIRST_NAMES, IRISH_LAST_NAMES},
    {Country::SOUTH_AFRICA, SOUTH_AFRICA_FIRST_NAMES, SOUTH_AFRICA_LAST_NAMES},
    {Country::ZIMBABWE, SOUTH_AFRICA_FIRST_NAMES, SOUTH_AFRICA_LAST_NAMES},
    {Country::WEST_INDIES, WEST_INDIES_FIRST_NAMES, WEST_INDIES_LAST_NAMES},
});

} // namespace

std::string PlayerNameGenerator::getRandomName(const Country& country) {
    const auto* lists = std::ranges::find(NAME_LISTS, country, &NameLists::country);
    if (lists == NAME_LISTS.end()) {
        throw KivoShouldNotBeHereException();
    }
    // The two draws are independent, so any first name can meet any last name of the same row.
    const std::string_view firstName = CoinFlip::pick(lists->firstNames);
    return fmt::format("{} {}", firstName, CoinFlip::pick(lists->lastNames));
}

std::string PlayerNameGenerator::getRandomSikhName() {
    return fmt::format("{} Singh", CoinFlip::pick(SIKH_FIRST_NAMES));
}

} // namespace kivo
