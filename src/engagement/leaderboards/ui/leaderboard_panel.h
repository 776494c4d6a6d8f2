#pragma once

#include "engagement/services/leaderboard_manager.h"
#include "platform/engine/list_model.h"
#include "shell/controls/kivo_loadable_panel.h"

namespace kivo {

struct LeaderboardRow {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(int, position);
    KIVO_FIELD(QString, title);
    KIVO_FIELD(QString, manager);
    KIVO_FIELD(int, reputation);
    KIVO_FIELD(bool, isUser);
};

// One of the two tables, with the user's club in it or below it.
class LeaderboardPanel : public kivo::KivoLoadablePanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(LeaderboardPanelBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    KIVO_STATE(bool, isAllTime);
    KIVO_STATE(int, playerCount);

    Q_INVOKABLE void showTable(bool allTime);

protected:
    void onStart() override { showTable(false); }
    Task<> onLoadAsync() override;

private:
    struct Replies {
        std::optional<std::vector<LeaderboardItem>> leaderboardItems;
        int userRank = 0;
    };

    void buildListOnceComplete();
    void onFailure();
    QAbstractItemModel* rows() { return &m_rows; }

    // Each load has its own, which its requests hold weakly: a reply for an earlier load or a closed panel is dropped.
    std::shared_ptr<Replies> m_replies;
    ListModel<LeaderboardRow> m_rows;
};

} // namespace kivo
