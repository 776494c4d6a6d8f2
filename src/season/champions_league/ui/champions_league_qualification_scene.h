#pragma once

#include "platform/engine/list_model.h"
#include "season/league/ui/division_club.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// Presents the clubs of a new champions-league season, one after the other.
class ChampionsLeagueQualificationScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChampionsLeagueQualificationSceneBase)
    Q_PROPERTY(QAbstractItemModel* clubs READ clubs CONSTANT)
    KIVO_STATE(bool, isIntroduced);
    // Empty until all clubs are shown.
    KIVO_STATE(QString, topPrize);

    // For when the banner's animation has ended.
    Q_INVOKABLE void introduce() { jobs.start(runIntroduction()); }
    Q_INVOKABLE void showRules();

    void onClickBack() override;
    QString getBackButtonText() const override { return "Next"; }

protected:
    std::string getAssistantOverlayText() const override;

private:
    QAbstractItemModel* clubs() { return &m_clubs; }
    Task<> runIntroduction();

    ListModel<DivisionClub> m_clubs;
};

} // namespace kivo
