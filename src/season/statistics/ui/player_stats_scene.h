#pragma once

#include "season/statistics/ui/player_figures.h"
#include "shell/controls/kivo_loadable_panel.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// One view of a player's record.
class PlayerStatsPanel : public kivo::KivoLoadablePanel {
    Q_OBJECT
    QML_ELEMENT
    KIVO_STATE(QVariantList, figures);
    KIVO_STATE(kivo::BarGraph, graph);

    void load(std::function<PlayerFigures()> compute);

protected:
    Task<> onLoadAsync() override;

private:
    std::function<PlayerFigures()> m_compute;
};

// A player's record for his present club, for one year or for his whole career.
class PlayerStatsScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerStatsSceneBase)
    KIVO_STATE(kivo::PlayerCard, card);
    KIVO_STATE(QStringList, years);
    KIVO_STATE(int, yearSelected);
    KIVO_STATE(bool, battingSelected, true);

    Q_INVOKABLE void onYearChanged(int index);
    Q_INVOKABLE void onClickView(bool isBatting);

protected:
    void onStart() override;

private:
    void loadPanel(const QString& name, PlayerFigures::View view);

    std::shared_ptr<Player> m_player;
    StatsBase::Seasons m_seasons;
};

} // namespace kivo
