/*
 * Gives QML one leaderboard as a list model with a title. The player behind each row stays on the
 * C++ side, so a click needs to pass back only a row index.
 */
#pragma once

#include "platform/engine/list_model.h"
#include "season/statistics/stats_base.h"
#include "shell/controls/kivo_loadable_panel.h"
#include "shell/player_card/avatar_look.h"

namespace kivo {

struct StatisticsRow {
    Q_GADGET
    KIVO_FIELD(QString, playerName);
    KIVO_FIELD(QString, clubName);
    KIVO_FIELD(kivo::AvatarLook, avatar);
    KIVO_FIELD(bool, isUserPlayer);
    // Differs from item to item, so it is set after the rest of the row is copied from the
    // player's stored one.
    KIVO_FIELD(QString, value);

    // Not a KIVO_FIELD; onClickRow opens the player's view with it.
    std::shared_ptr<Player> player;
};

// One leaderboard.
class StatisticsLoadablePanel : public kivo::KivoLoadablePanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(StatisticsLoadablePanelBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    KIVO_STATE(QString, title);

    void Initialise(const StatsBase& stats, StatsBase::Seasons seasons, bool loadPlayerTeamOnly);

    Q_INVOKABLE void onClickRow(int index);

protected:
    Task<> onLoadAsync() override;

private:
    QAbstractItemModel* rows() { return &m_rows; }

    // Not owned, and null until Initialise.
    const StatsBase* m_stats = nullptr;
    StatsBase::Seasons m_seasons;
    bool m_loadPlayerTeamOnly = false;
    ListModel<StatisticsRow> m_rows;
};

} // namespace kivo
