#pragma once

#include "season/calendar/ui/match_result.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// One batter or bowler of a scorecard.
struct ScorecardLine {
    Q_GADGET
    KIVO_FIELD(QString, name);
    KIVO_FIELD(QString, wicketReason);
    KIVO_FIELD(bool, isNotOut);
    // In the order of the table's columns.
    KIVO_FIELD(QStringList, figures);
};

// Both innings of a match, one at a time.
class ScorecardScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScorecardSceneBase)
    KIVO_STATE(kivo::MatchResult, result);
    KIVO_STATE(QStringList, summary);
    KIVO_STATE(bool, leadsOn);

    KIVO_STATE(bool, showsSecondInnings);
    KIVO_STATE(QString, battingSummary);
    // Each a `ScorecardLine`.
    KIVO_STATE(QVariantList, batters);
    KIVO_STATE(QVariantList, bowlers);
    KIVO_STATE(QString, yetToBat);
    KIVO_STATE(QString, fallOfWickets);
    KIVO_STATE(QString, extrasText);

    void onClickBack() override;
    QString getBackButtonText() const override;

    Q_INVOKABLE void loadInnings(bool isSecond);

protected:
    void onStart() override;
};

} // namespace kivo
