/*
 * Turns a player's record into labelled texts and a bar graph for one panel. The record is
 * computed afresh for the view asked for, and batting and bowling share one path that differs in
 * the figures and values picked. The graph comes from the record's match list, or for a career
 * from a separate record of each season.
 */
#include "season/statistics/ui/player_figures.h"

#include "core/utils/utils.h"
#include "match/sides/bowler.h"
#include "platform/text.h"
#include "season/seasons/season.h"
#include "season/statistics/player_record.h"

namespace kivo {
namespace {

constexpr const char* NO_FIGURE = "N/A";

// An empty number reads as N/A, while a real zero is shown as 0.
QString figureText(std::optional<int> number) {
    return number ? QString::number(*number) : NO_FIGURE;
}

QString pairText(int first, int second) {
    return QString("%1/%2").arg(first).arg(second);
}

// Nothing is divided by zero: without a dismissal, a wicket or a ball the text is N/A.
QString quotientText(int dividend, float divisor) {
    return divisor > 0 ? qs(utils::getNumberWithDecimalPointForDisplay(static_cast<float>(dividend) / divisor))
                       : NO_FIGURE;
}

// The strike rate multiplies the runs by 100 before dividing: 45 runs from 30 balls are 4500 / 30
// = 150.
QList<LabelledFigure> battingFigures(const PlayerRecord& record) {
    const BattingTotals& totals = record.batting;
    return {{"Runs", figureText(totals.runs)},
            {"Average", quotientText(totals.runs, totals.dismissals)},
            {"Strike Rate", quotientText(totals.runs * 100, totals.balls)},
            {"Highest", figureText(record.highestScore)},
            {"4s/6s", pairText(totals.fours, totals.sixes)},
            {"50s/100s", pairText(totals.fifties, totals.hundreds)},
            {"Not Outs", figureText(totals.notOuts)},
            {"Balls Faced", figureText(totals.balls)}};
}

// Economy divides by overs as a fraction: 30 runs from 45 balls are 30 / 7.5 = 4.
QList<LabelledFigure> bowlingFigures(const PlayerRecord& record) {
    const BowlingTotals& totals = record.bowling;
    return {{"Wickets", figureText(totals.wickets)},
            {"Average", quotientText(totals.runs, totals.wickets)},
            {"Strike Rate", quotientText(totals.balls, totals.wickets)},
            {"Best Figures", record.bestSpell != nullptr ? qs(record.bestSpell->getPrintableFigures()) : NO_FIGURE},
            {"Runs", figureText(totals.runs)},
            {"Economy", quotientText(totals.runs, static_cast<float>(totals.balls) / 6)},
            {"4W Hauls", figureText(record.fourWicketHauls)},
            {"5W Hauls", figureText(record.fiveWicketHauls)}};
}

BarGraph matchGraph(const PlayerRecord& record, bool isBatting) {
    QList<KivoBarGraphItem> items;
    for (const PlayerRecord::Match& match : record.clubMatches) {
        const std::optional<int> value = isBatting ? match.runs : match.wickets;
        // The number comes from the items already in the list, so the first match is #1. Matches
        // he missed are numbered too: they get a bar of height 0 marked N/A, unlike a match with a
        // true 0.
        items.append({value.value_or(0), '#' + QString::number(items.size() + 1), figureText(value)});
    }
    // Numbering is done before the list is cut, so of 12 matches the bars shown are #3 to #12.
    return BarGraph::of(items, isBatting ? "Runs Scored This Season" : "Wickets Taken This Season");
}

// Takes the seasons by value, since it sorts them and the caller's list must keep its order.
BarGraph careerGraph(const Player& player, StatsBase::Seasons seasons, bool isBatting) {
    // The graph keeps the last items, so the seasons must run from oldest to newest for the latest
    // ones to survive.
    std::ranges::stable_sort(seasons, {}, &Season::year);
    QList<KivoBarGraphItem> items;
    for (const auto& season : seasons) {
        // A record of a single season at a time gives each bar its own total.
        const PlayerRecord record = PlayerRecord::of(player, {season});
        const int value = isBatting ? record.batting.runs : record.bowling.wickets;
        items.append({value, figureText(season->year), figureText(value)});
    }
    return BarGraph::of(items, isBatting ? "Career Runs Scored" : "Career Wickets Taken");
}

} // namespace

PlayerFigures PlayerFigures::of(View view, const Player& player, const StatsBase::Seasons& seasons, bool isCareer) {
    const PlayerRecord record = PlayerRecord::of(player, seasons);
    if (view == View::OVERALL) {
        // The overall view has no graph, which stays at its default.
        return {
            {{"Matches", figureText(record.matchesPlayed)}, {"Player of the Match", figureText(record.motmAwards)}}};
    }
    const bool isBatting = view == View::BATTING;
    return {isBatting ? battingFigures(record) : bowlingFigures(record),
            isCareer ? careerGraph(player, seasons, isBatting) : matchGraph(record, isBatting)};
}

} // namespace kivo
