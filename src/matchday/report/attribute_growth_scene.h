#pragma once

#include "season/calendar/ui/match_result.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

struct MatchDayFinancesItem {
    Q_GADGET
    KIVO_FIELD(QString, label);
    KIVO_FIELD(QString, subtext);
    KIVO_FIELD(int, money);
};

// The match report: what the user's match brought in money, honours, injuries and skill.
class AttributeGrowthScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(AttributeGrowthSceneBase)
    KIVO_STATE(kivo::MatchResult, result);
    // Each a `MatchDayFinancesItem`.
    KIVO_STATE(QVariantList, finances);
    KIVO_STATE(int, total);
    // Each a `PlayerNews`.
    KIVO_STATE(QVariantList, news);

    void onClickBack() override;
    QString getBackButtonText() const override { return "Next"; }

protected:
    void onStart() override;
};

} // namespace kivo
