/*
 * Keeps the last ten items and scales the graph to the largest of those, not of the whole list.
 */
#include "season/statistics/ui/bar_graph.h"

#include "platform/engine/list_model.h"

namespace kivo {

BarGraph BarGraph::of(const QList<KivoBarGraphItem>& items, const QString& title) {
    constexpr qsizetype MOST_BARS = 10;
    const QList<KivoBarGraphItem> kept = items.last(std::min(items.size(), MOST_BARS));
    int largest = 0;
    for (const KivoBarGraphItem& item : kept) {
        largest = std::max(largest, item.value);
    }
    // A largest value of 50 gives 57; all zeros give 2, never an empty scale.
    return {.title = title, .bars = toVariantList(kept), .fullScale = largest + largest / 10 + 2};
}

} // namespace kivo
