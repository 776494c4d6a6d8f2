#pragma once

#include "season/statistics/stats_base.h"
#include "season/statistics/ui/bar_graph.h"

namespace kivo {

struct LabelledFigure {
    Q_GADGET
    KIVO_FIELD(QString, label);
    KIVO_FIELD(QString, value);
};

// A player's record, in the words of one panel of his statistics screen.
struct PlayerFigures {
    enum class View { OVERALL, BATTING, BOWLING };

    // A career's graph has a bar for each season; a year's, one for each match.
    static PlayerFigures of(View view, const Player& player, const StatsBase::Seasons& seasons, bool isCareer);

    QList<LabelledFigure> figures;
    BarGraph graph;
};

} // namespace kivo
