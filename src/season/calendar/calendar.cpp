/*
 * Draws one date from each window of a fixed table, for the given year. The dates are not kept
 * here, so a second call draws again.
 */
#include "season/calendar/calendar.h"

#include "foundation/random.h"

#include <array>
#include <span>

namespace kivo {
namespace {

struct Window {
    unsigned month;
    int firstDay;
    int lastDay;
};

// The windows of both tables are in date order with at least one free day between neighbours, so
// the drawn dates ascend and no two are on successive days. The 22 windows here cover a double
// round robin of twelve clubs: 2 * (12 - 1) = 22 rounds.
constexpr auto REGULAR_SEASON = std::to_array<Window>({
    {4, 18, 19}, {4, 22, 23}, {4, 25, 27}, {5, 1, 2},   {5, 5, 6},   {5, 8, 10},  {5, 13, 15}, {5, 17, 19},
    {5, 21, 23}, {5, 26, 28}, {6, 1, 3},   {6, 5, 7},   {6, 9, 12},  {6, 14, 17}, {6, 19, 22}, {6, 24, 28},
    {7, 1, 3},   {7, 5, 7},   {7, 9, 11},  {7, 13, 16}, {7, 18, 20}, {7, 22, 24},
});

constexpr auto CHAMPIONS_LEAGUE = std::to_array<Window>({
    {9, 18, 19},  {9, 22, 23},  {9, 25, 27},  {10, 1, 2}, {10, 5, 6},  {10, 8, 10},  {10, 13, 15},
    {10, 17, 19}, {10, 21, 23}, {10, 26, 28}, {11, 1, 3}, {11, 5, 7},  {11, 9, 12},  {11, 14, 17},
    {11, 19, 22}, {11, 24, 27}, {12, 1, 3},   {12, 5, 7}, {12, 9, 11}, {12, 13, 15}, {12, 17, 20},
});

std::vector<DateTime> drawDates(std::span<const Window> windows, int year) {
    std::vector<DateTime> dates;
    for (const auto& [month, firstDay, lastDay] : windows) {
        // The upper bound passed is one past the last day: {4, 18, 19} asks for range(18, 20).
        dates.push_back(dateOf(year, month, rng::range(firstDay, lastDay + 1, rng::Source::SHARED)));
    }
    return dates;
}

} // namespace

std::vector<DateTime> Calendar::getRegularSeasonCalendar(int seasonYear) {
    return drawDates(REGULAR_SEASON, seasonYear);
}

std::vector<DateTime> Calendar::getChampionsLeagueCalendar(int seasonYear) {
    return drawDates(CHAMPIONS_LEAGUE, seasonYear);
}

} // namespace kivo
