#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

// How money is shown. The amounts are the same in every currency.
struct CurrencyType {
    // The name of the culture whose format is used.
    std::string_view type = "en-US";
    std::string_view name = "Dollar";

    static const CurrencyType INDIAN_RUPEE, PAKISTAN_RUPEE, AFGHANI, BANGLADESH_TAKA, DOLLAR, BRITISH_POUND, EURO;
    static std::vector<CurrencyType> getCurrencyTypes();

    std::string_view symbol() const;

    constexpr bool operator==(const CurrencyType& other) const { return type == other.type; }

    std::string_view savedKey() const { return type; }
    static const CurrencyType* withSavedKey(std::string_view key);
};

inline constexpr CurrencyType CurrencyType::INDIAN_RUPEE{"en-IN", "Indian Rupee"};
inline constexpr CurrencyType CurrencyType::PAKISTAN_RUPEE{"ur-PK", "Pakistan Rupee"};
inline constexpr CurrencyType CurrencyType::AFGHANI{"ps-AF", "Afghani"};
inline constexpr CurrencyType CurrencyType::BANGLADESH_TAKA{"bn-BD", "Bangladesh Taka"};
inline constexpr CurrencyType CurrencyType::DOLLAR{};
inline constexpr CurrencyType CurrencyType::BRITISH_POUND{"en-GB", "British Pound"};
inline constexpr CurrencyType CurrencyType::EURO{"en-IE", "Euro"};

} // namespace kivo
