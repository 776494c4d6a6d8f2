#pragma once

#include "platform/engine/list_model.h"
#include "season/tournaments/ui/tournament_look.h"
#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"
#include "shell/ticker/kivo_timer.h"

namespace kivo {

class Tournament;

// A round that is played, next, or neither and so locked. A locked round keeps its opponent secret.
struct TournamentRoundRow {
    Q_GADGET
    KIVO_FIELD(QString, title);
    KIVO_FIELD(kivo::TournamentRewardLook, reward);
    KIVO_FIELD(kivo::ClubLook, opponent);
    KIVO_FIELD(bool, isPlayed);
    KIVO_FIELD(bool, isWon);
    KIVO_FIELD(bool, isNext);
};

// One tournament, round by round, and its reward once it has ended.
class TournamentViewScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public IKivoTimer {
    Q_OBJECT
    QML_NAMED_ELEMENT(TournamentViewSceneBase)
    Q_PROPERTY(QAbstractItemModel* rounds READ rounds CONSTANT)
    KIVO_STATE(kivo::TournamentLook, look);
    KIVO_STATE(bool, isLoading, true);
    KIVO_STATE(bool, hasFailed);
    KIVO_STATE(QString, timer);
    // The row of the next round, or else of the last one played.
    KIVO_STATE(int, latestRound);
    KIVO_STATE(bool, hasEnded);
    KIVO_STATE(kivo::TournamentRewardLook, rewardEarned);
    KIVO_STATE(bool, canClaim);

    // Opens the scorecard of a played round, and the preview of the next.
    Q_INVOKABLE void onClickRound(int index);
    Q_INVOKABLE void onClickClaim();

    void onClickBack() override;
    void onTimerTick(DateTime currentDateTime) override;
    void onTimerError() override;
    void refresh() override;

protected:
    void onStart() override;

private:
    QAbstractItemModel* rounds() { return &m_rounds; }

    std::shared_ptr<Tournament> m_tournament;
    ListModel<TournamentRoundRow> m_rounds;
};

} // namespace kivo
