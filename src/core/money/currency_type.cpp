/*
 * Finds a currency's symbol through the MoneyFormat entry of its culture, and finds a currency
 * from its saved key in a table built once, on the first call.
 */
#include "core/money/currency_type.h"

#include "core/money/money_format.h"
#include "core/utils/table.h"

namespace kivo {

std::vector<CurrencyType> CurrencyType::getCurrencyTypes() {
    return {INDIAN_RUPEE, PAKISTAN_RUPEE, AFGHANI, BANGLADESH_TAKA, DOLLAR, BRITISH_POUND, EURO};
}

std::string_view CurrencyType::symbol() const {
    return MoneyFormat::of(type).symbol;
}

const CurrencyType* CurrencyType::withSavedKey(std::string_view key) {
    static const auto table = getCurrencyTypes();
    return findBySavedKey(table, key);
}

} // namespace kivo
