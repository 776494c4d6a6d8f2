#pragma once

#include "matchday/cards/match_cards.h"
#include "matchday/field/field_diagram.h"
#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

class MatchController;
struct Ball;

// The base of the batting and the bowling view. It shows one innings, and runs it ball by ball until something stops
// it.
class GamePlayScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A match view derives from it")
    // It changes three times a ball, which is no reason to read everything else again.
    Q_PROPERTY(QString simulateButtonText MEMBER m_simulateButtonText NOTIFY simulateButtonTextChanged)
    KIVO_STATE(kivo::ClubLook, battingClub);
    KIVO_STATE(kivo::ClubLook, bowlingClub);
    KIVO_STATE(bool, playsIntro);
    // 0 in the first innings.
    KIVO_STATE(int, target);

    KIVO_STATE(QString, scoreAndWickets);
    KIVO_STATE(QString, oversBowled);
    KIVO_STATE(QStringList, statusLines);
    KIVO_STATE(QString, ballDescription);
    KIVO_STATE(QStringList, last6Balls);
    KIVO_STATE(kivo::FieldDiagram, field);
    KIVO_STATE(kivo::BatterCard, batsman1);
    KIVO_STATE(kivo::BatterCard, batsman2);
    KIVO_STATE(kivo::BowlerCard, bowler);
    KIVO_STATE(bool, hasBowler);

    enum class SimulationState { SIMULATE, STOPPED };
    SimulationState simulationState = SimulationState::STOPPED;

    void refresh() override { updateUI(); }

    void onClickNext() override { onClickSimulateOver(); }
    // There is no way out of a match.
    void onClickBack() override { onClickSettings(); }
    bool canGoBack() const override;

    Q_INVOKABLE void onClickSettings();
    Q_INVOKABLE void onClickStriker();
    Q_INVOKABLE void onClickBowler();
    Q_INVOKABLE void onClickFullScorecard();
    Q_INVOKABLE void onClickStandings();
    Q_INVOKABLE void onClickViewOpposition();

signals:
    void simulateButtonTextChanged();
    // The commentary flashes that many times in that colour; most balls have no flash.
    void ballBowled(QColor flashColor, int flashes);
    // The commentary takes back its own colour, which a wicket's flash leaves behind it.
    void headlinesRestored();

protected:
    void onStart() override;

    // Adds what only one of the views shows.
    virtual void updateOwnControls() {}
    virtual QString getStoppedButtonText() const { return "Simulate"; }

    void onClickSimulateOver();
    Inning& inning() const { return *m_inning; }

private:
    void updateUI();
    void setButtonText(const QString& text);

    Task<> run();
    // A third of a ball's time, or less when the run is stopped.
    Task<> pause();
    bool isRunning() const;
    void simulateBall();
    void stopWhereTheUserAsked(const Ball& ball);
    void offerReview();
    void flashHeadlines(const Ball& ball);
    void callbackAfterWicketAcknowledged();
    void stop() { simulationState = SimulationState::STOPPED; }

    std::shared_ptr<MatchController> m_match;
    std::shared_ptr<Inning> m_inning;
    QString m_simulateButtonText;
    double m_nextTickAt = 0;
    Jobs m_run;
};

} // namespace kivo
