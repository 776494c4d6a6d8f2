#pragma once

#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// The league's leaderboards, by season, category and statistic. It reopens on the last choice.
class Statistics : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(StatisticsBase)
    KIVO_STATE(QStringList, seasons);
    KIVO_STATE(QStringList, categories);
    KIVO_STATE(QStringList, statistics);
    KIVO_STATE(int, seasonSelected);
    KIVO_STATE(int, categorySelected);
    KIVO_STATE(int, statsSelected);
    KIVO_STATE(bool, playerTeamOnlySelected);
    // All time is shown for the club's own players only.
    KIVO_STATE(bool, isFilterLocked);

    Q_INVOKABLE void onSeasonChanged(int index);
    Q_INVOKABLE void onCategoryChanged(int index);
    Q_INVOKABLE void onStatisticChanged(int index);
    Q_INVOKABLE void onClickPlayerTeamOnly();

    void refresh() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
};

} // namespace kivo
