/*
 * Drives a player's statistics screen: choosing a year gathers its seasons, then reloads the
 * overall panel and the batting or bowling panel. The panels receive a function and call it a
 * frame later, so the scene's player and seasons must still be there then.
 */
#include "season/statistics/ui/player_stats_scene.h"

#include "core/career/game.h"
#include "core/player/player.h"
#include "platform/engine/list_model.h"
#include "season/seasons/season_manager.h"
#include "shell/navigation/scene_inputs.h"

namespace kivo {

void PlayerStatsPanel::load(std::function<PlayerFigures()> compute) {
    // Must be stored before the load is started, because the load calls it.
    m_compute = std::move(compute);
    loadPanel(0.8);
}

Task<> PlayerStatsPanel::onLoadAsync() {
    co_await nextFrame();
    const PlayerFigures computed = m_compute();
    figures = toVariantList(computed.figures);
    graph = computed.graph;
    emit changed();
}

void PlayerStatsScene::onStart() {
    m_player = sceneInputs().playerStats.player;
    card = PlayerCard::of(m_player);
    years.append("Career");
    // Years run from the newest back to the signing. The minimum guarantees at least the current
    // year, so that index 1 below exists.
    for (int year = game().currentYear(); year >= std::min(m_player->originalSigningYear, game().currentYear());
         --year) {
        years.append(QString::number(year));
    }
    onYearChanged(1);
}

void PlayerStatsScene::onYearChanged(int index) {
    yearSelected = index;
    m_seasons.clear();
    // Index 0 is the career and takes all entries after it; any other index takes that one year.
    for (const QString& year : index == 0 ? years.sliced(1) : years.sliced(index, 1)) {
        std::ranges::copy(game().seasonManager->getSeason(year.toInt()), std::back_inserter(m_seasons));
    }
    loadPanel("overallPanel", PlayerFigures::View::OVERALL);
    // Keeps the chosen view across a change of year, and also announces the new state.
    onClickView(battingSelected);
}

void PlayerStatsScene::onClickView(bool isBatting) {
    battingSelected = isBatting;
    emit changed();
    loadPanel("viewPanel", isBatting ? PlayerFigures::View::BATTING : PlayerFigures::View::BOWLING);
}

void PlayerStatsScene::loadPanel(const QString& name, PlayerFigures::View view) {
    // The function reads the seasons and the year when it runs, not when it is made.
    findChild<PlayerStatsPanel*>(name)->load(
        [this, view] { return PlayerFigures::of(view, *m_player, m_seasons, yearSelected == 0); });
}

} // namespace kivo
