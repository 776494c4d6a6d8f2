/*
 * Writes an amount of money the way one culture does. MoneyFormat::of picks the culture's entry
 * from a fixed table, and write uses that entry to group the digits and to place the symbol, with
 * a minus sign in front of everything.
 */
#include "core/money/money_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace kivo {
namespace {

using enum MoneyFormat::Placement;

constexpr auto FORMATS = std::to_array<MoneyFormat>({
    {"en-US", "$", BEFORE, ',', 3},
    {"en-GB", "£", BEFORE, ',', 3},
    {"en-IE", "€", BEFORE, ',', 3},
    {"en-IN", "₹", BEFORE_WITH_BLANK, ',', 2},
    {"ur-PK", "Rs", BEFORE, ',', 3},
    {"bn-BD", "\u09F3", BEFORE_WITH_BLANK, ',', 2},
    {"ps-AF", "\u060B", AFTER_WITH_BLANK, '.', 3},
});

} // namespace

const MoneyFormat& MoneyFormat::of(std::string_view culture) {
    const auto* found = std::ranges::find(FORMATS, culture, &MoneyFormat::culture);
    if (found == FORMATS.end()) {
        throw std::invalid_argument(fmt::format("Unknown culture: {}", culture));
    }
    return *found;
}

std::string MoneyFormat::write(int money) const {
    // Widened to 64 bits first, because the lowest int has no positive counterpart in an int and
    // its absolute value would overflow.
    std::string digits = std::to_string(std::abs(std::int64_t{money}));
    // Works from right to left, so that an insertion never shifts a place still to come. With a
    // group size of 2, 1234567 gets separators at places 4 and 2 and becomes 12,34,567; with 3, at
    // 4 and 1, giving 1,234,567.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= groupSize) {
        digits.insert(digits.begin() + place, groupSeparator);
    }
    const std::string_view sign = money < 0 ? "-" : "";
    if (placement == AFTER_WITH_BLANK) {
        return fmt::format("{}{} {}", sign, digits, symbol);
    }
    return fmt::format("{}{}{}{}", sign, symbol, placement == BEFORE_WITH_BLANK ? " " : "", digits);
}

} // namespace kivo
