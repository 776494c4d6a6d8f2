/*
 * Backs the tournaments screen. One tile class serves both kinds of tournament, told apart by
 * isWeekend alone, and the scene itself adds only the assistant's text.
 */
#pragma once

#include "season/tournaments/tournament_config.h"
#include "season/tournaments/ui/tournament_look.h"
#include "shell/screen/scene_base_behavior.h"
#include "shell/ticker/kivo_timer.h"

namespace kivo {

class Tournament;

// The tile of one kind of tournament. Tournaments advance only on its ticks.
class TournamentPrefab : public kivo::ProjectBaseBehavior, public IKivoTimer {
    Q_OBJECT
    QML_NAMED_ELEMENT(TournamentPrefabBase)
    KIVO_STATE(bool, isWeekend);
    KIVO_STATE(kivo::TournamentLook, look);
    KIVO_STATE(bool, isLoading, true);
    KIVO_STATE(bool, hasFailed);
    KIVO_STATE(QString, timer);
    KIVO_STATE(QString, buttonText);
    // True also when there are rewards to claim.
    KIVO_STATE(bool, canPlay);
    // The weekend qualification points, on a daily tile too.
    KIVO_STATE(int, points);
    // 0 when there is nothing to qualify for.
    KIVO_STATE(int, pointsToQualify);

    Q_INVOKABLE void onClick();

    void onTimerTick(DateTime currentDateTime) override;
    void onTimerError() override;

protected:
    void onStart() override;

private:
    // isWeekend has to be set before onStart, which already chooses the tournament and the look by
    // it.
    TournamentKind kind() const { return isWeekend ? TournamentKind::WEEKEND : TournamentKind::DAILY; }
    void showQualification();

    // Replaced by the manager's current one on each tick, and possibly empty before the first.
    std::shared_ptr<Tournament> m_tournament;
};

class TournamentsScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(TournamentsSceneBase)

protected:
    std::string getAssistantOverlayText() const override;
};

} // namespace kivo
