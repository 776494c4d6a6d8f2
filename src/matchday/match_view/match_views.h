#pragma once

#include "matchday/match_view/game_play_scene.h"

namespace kivo {

class BattingViewScene : public kivo::GamePlayScene {
    Q_OBJECT
    QML_NAMED_ELEMENT(BattingViewSceneBase)
    KIVO_STATE(int, bat1Aggression);
    KIVO_STATE(int, bat2Aggression);

    // The slot is 1 or 2.
    Q_INVOKABLE void setAggression(int slot, int value);
    Q_INVOKABLE static QString getAggressionName(int value);

protected:
    void updateOwnControls() override;
    std::string getAssistantOverlayText() const override;
};

// Its main button first asks for a missing bowler, and for a field that the powerplay allows.
class BowlingViewScene : public kivo::GamePlayScene {
    Q_OBJECT
    QML_NAMED_ELEMENT(BowlingViewSceneBase)

public:
    void onClickNext() override;

protected:
    QString getStoppedButtonText() const override;
    std::string getAssistantOverlayText() const override;
};

} // namespace kivo
