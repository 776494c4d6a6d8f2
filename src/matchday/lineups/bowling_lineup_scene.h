#pragma once

#include "platform/engine/list_model.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

class BowlingLineup;

struct RosterBowler {
    Q_GADGET
    KIVO_FIELD(kivo::PlayerCard, card);
    KIVO_FIELD(QVariantList, overs);
    KIVO_FIELD(bool, canAddOver);

    std::shared_ptr<Player> player;
};

// Who bowls each over: of the innings in play, or outside a match of every match to come.
class BowlingLineupScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(BowlingLineupSceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    // The overs that have been started, and so cannot change.
    KIVO_STATE(int, oversFixed);
    // For each over, the last name of its bowler; empty where it has none.
    KIVO_STATE(QStringList, plan);
    KIVO_STATE(int, oversPlanned);

    void refresh() override;

    Q_INVOKABLE void onClickAutoSelectLineup();
    Q_INVOKABLE void onClickClearLineup();
    Q_INVOKABLE void onClickAddOver(int row);
    Q_INVOKABLE void onClickClearOver(int over);
    Q_INVOKABLE void onClickPlayer(int row);

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;

private:
    QAbstractItemModel* rows() { return &m_rows; }
    void noteChange();

    BowlingLineup* m_lineup = nullptr;
    // The best first.
    std::vector<std::shared_ptr<Player>> m_players;
    ListModel<RosterBowler> m_rows;
};

} // namespace kivo
