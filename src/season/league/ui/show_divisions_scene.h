#pragma once

#include "shell/overlays/alert_overlay.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

class Division;

struct DivisionCard {
    Q_GADGET
    KIVO_FIELD(QString, title);
    KIVO_FIELD(bool, holdsUserTeam);
    KIVO_FIELD(QString, topPrize);
    // Each a `DivisionClub`.
    KIVO_FIELD(QVariantList, clubs);
};

// The league's divisions and their clubs. A new career passes through it, behind the league's logo.
class ShowDivisionsScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShowDivisionsSceneBase)
    KIVO_STATE(bool, isStartOfGame);
    KIVO_STATE(bool, areCardsShown);
    KIVO_STATE(QString, leagueLogo);
    KIVO_STATE(QString, leagueName);
    // Empty in an edition without one.
    KIVO_STATE(QString, championsLeagueRule);
    // Each a `DivisionCard`.
    KIVO_STATE(QVariantList, divisions);

    Q_INVOKABLE void showRules(int index);

    bool canGoBack() const override { return !isStartOfGame; }
    void onClickNext() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;

private:
    void showCards();
};

class DivisionRulesOverlay : public kivo::AlertOverlay {
    Q_OBJECT
    QML_NAMED_ELEMENT(DivisionRulesOverlayBase)
    KIVO_STATE(QStringList, rules);

    static void load(const Division& division);
};

} // namespace kivo
