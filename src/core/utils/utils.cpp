/*
 * Turns numbers into display text, and offers a shared random draw and a weekday calculation.
 */
#include "core/utils/utils.h"

#include "core/money/money_format.h"
#include "foundation/random.h"

#include <fmt/format.h>

#include <cmath>

namespace kivo::utils {
namespace {

// Halves round away from zero.
std::string withAtMostDecimals(double number, int decimals) {
    // With two decimals, 7.256 is scaled to 725.6, rounded to 726 and written as 7.26, while 8.0
    // is written as 8.
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns "-0" into "0".
    return fmt::format("{}", std::round(number * scale) / scale + 0.0);
}

} // namespace

int random(int maxValue) {
    return rng::range(0, maxValue, rng::Source::SHARED);
}

std::string getMoneyForDisplay(int money, std::string_view currencyType) {
    return MoneyFormat::of(currencyType).write(money);
}

std::string getNumberWithDecimalPointForDisplay(double number) {
    return withAtMostDecimals(number, 1);
}

std::string getRunRateForDisplay(double runRate) {
    return withAtMostDecimals(runRate, 2) + " runs / over";
}

std::string getWeatherForDisplay(int temperature) {
    return fmt::format("{}° C", temperature);
}

std::string_view getSuperscript(int value) {
    // Checked first because 11, 12 and 13 end in 1, 2 and 3 yet take "th", as do 111 and 212.
    if (value % 100 >= 11 && value % 100 <= 13) {
        return "th";
    }
    switch (value % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

DateTime getDateTimeOfNextDay(DateTime current, std::chrono::weekday dayWanted) {
    const auto today = std::chrono::floor<std::chrono::days>(current);
    // The weekday difference wraps to 0 through 6: from Wednesday to Monday is 5 days. On the
    // wanted weekday itself the result is today's midnight, which can lie before `current`.
    return today + (dayWanted - std::chrono::weekday(today));
}

} // namespace kivo::utils
