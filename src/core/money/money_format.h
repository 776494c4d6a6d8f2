#pragma once

#include <string>
#include <string_view>

namespace kivo {

// How one culture writes an amount of money.
struct MoneyFormat {
    enum class Placement { BEFORE, BEFORE_WITH_BLANK, AFTER_WITH_BLANK };

    std::string_view culture;
    std::string_view symbol;
    Placement placement;
    char groupSeparator;
    // Of every group but the last, which always has three digits.
    int groupSize;

    // Throws for a culture that no `CurrencyType` names.
    static const MoneyFormat& of(std::string_view culture);

    std::string write(int money) const;
};

} // namespace kivo
