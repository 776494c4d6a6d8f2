/*
 * Pins down the exact texts that the display helpers produce for money, decimals, run rates and
 * ordinals, and the date found for a coming weekday. The tables favour the edges, such as negative
 * numbers, zero, carries and the smallest int.
 */
#include "core/utils/utils.h"

#include "core/money/currency_type.h"

#include <gmock/gmock.h>

#include <climits>

namespace kivo {
namespace {

// Rupee and taka amounts in the Indian style group the last three digits and then pairs, so
// 1234567 becomes 12,34,567. The afghani has dots and puts its symbol last. INT_MIN is listed
// because its positive counterpart does not fit into an int.
TEST(Utils, WritesMoneyAsEachCultureDoes) {
    const struct {
        int money;
        CurrencyType currency;
        std::string_view shown;
    } cases[] = {
        {1'234'567, CurrencyType::DOLLAR, "$1,234,567"},
        {1'234'567, CurrencyType::BRITISH_POUND, "£1,234,567"},
        {1'234'567, CurrencyType::EURO, "€1,234,567"},
        {1'234'567, CurrencyType::INDIAN_RUPEE, "₹ 12,34,567"},
        {1'234'567, CurrencyType::PAKISTAN_RUPEE, "Rs1,234,567"},
        {1'234'567, CurrencyType::BANGLADESH_TAKA, "\u09F3 12,34,567"},
        {-1'234'567, CurrencyType::AFGHANI, "-1.234.567 \u060B"},
        {123'456, CurrencyType::INDIAN_RUPEE, "₹ 1,23,456"},
        {0, CurrencyType::DOLLAR, "$0"},
        {999, CurrencyType::DOLLAR, "$999"},
        {-1'500, CurrencyType::DOLLAR, "-$1,500"},
        {INT_MIN, CurrencyType::DOLLAR, "-$2,147,483,648"},
    };
    for (const auto& [money, currency, shown] : cases) {
        EXPECT_EQ(utils::getMoneyForDisplay(money, currency.type), shown);
    }
    EXPECT_THROW(utils::getMoneyForDisplay(1, "xx-XX"), std::invalid_argument);
}

// One decimal is kept and a trailing zero dropped: 99.96 rounds up to 100.0 and shows as 100.
// Halves go away from zero, and -0.04 loses its sign along with its digits.
TEST(Utils, ShowsOnlyTheDecimalsThatAreNeeded) {
    const std::pair<double, std::string_view> cases[] = {{12.0, "12"},   {12.34, "12.3"}, {0.25, "0.3"},
                                                         {99.96, "100"}, {-0.04, "0"},    {-1.26, "-1.3"}};
    for (const auto& [number, shown] : cases) {
        EXPECT_EQ(utils::getNumberWithDecimalPointForDisplay(number), shown);
    }
    EXPECT_EQ(utils::getRunRateForDisplay(7.254), "7.25 runs / over");
    // As a double, 6.1F lies slightly below 6.1, so this passes only if the value is rounded to
    // two decimals.
    EXPECT_EQ(utils::getRunRateForDisplay(6.1F), "6.1 runs / over");
}

// 11, 12 and 13 break the rule of the last digit, also within a larger number such as 112.
TEST(Utils, GivesOrdinalSuffixes) {
    const std::pair<int, std::string_view> cases[] = {{1, "st"},   {2, "nd"},  {3, "rd"},  {4, "th"},
                                                      {11, "th"},  {12, "th"}, {13, "th"}, {21, "st"},
                                                      {112, "th"}, {0, "th"},  {-1, "th"}};
    for (const auto& [value, suffix] : cases) {
        EXPECT_EQ(utils::getSuperscript(value), suffix) << value;
    }
}

TEST(Utils, TheNextWeekdayCanBeToday) {
    // The result is the start of the day. For Saturday itself it therefore lies before the time
    // given, while Friday is six days ahead.
    const DateTime saturdayAfternoon = dateOf(2023, 7, 1) + std::chrono::hours(15);
    EXPECT_EQ(utils::getDateTimeOfNextDay(saturdayAfternoon, std::chrono::Saturday), dateOf(2023, 7, 1));
    EXPECT_EQ(utils::getDateTimeOfNextDay(saturdayAfternoon, std::chrono::Sunday), dateOf(2023, 7, 2));
    EXPECT_EQ(utils::getDateTimeOfNextDay(saturdayAfternoon, std::chrono::Friday), dateOf(2023, 7, 7));
}

} // namespace
} // namespace kivo
