#pragma once

#include "foundation/date_time.h"

#include <iterator>
#include <string>
#include <string_view>

namespace kivo::utils {

// From 0 up to but excluding `maxValue`, from the shared generator. A bound of 0 or less gives 0.
int random(int maxValue);

// Any one entry of a list that is not empty, from the shared generator.
template <typename List>
auto pick(const List& list) {
    return list[random(static_cast<int>(std::size(list)))];
}

// Whole units in the format of the culture that a `CurrencyType` names, such as "-$1,500".
std::string getMoneyForDisplay(int money, std::string_view currencyType);
// At most one decimal, and no trailing zero.
std::string getNumberWithDecimalPointForDisplay(double number);
std::string getRunRateForDisplay(double runRate);
std::string getWeatherForDisplay(int temperature);
// "st", "nd", "rd" or "th".
std::string_view getSuperscript(int value);

// The midnight that starts the next such weekday, counting today.
DateTime getDateTimeOfNextDay(DateTime current, std::chrono::weekday dayWanted);

} // namespace kivo::utils
