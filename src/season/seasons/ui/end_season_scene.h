#pragma once

#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

struct EndSeasonStandingsRow {
    Q_GADGET
    KIVO_FIELD(QString, teamName);
    KIVO_FIELD(QString, points);
    KIVO_FIELD(bool, isUser);
};

// Pays the season's prize, looks back on the season, and starts the next.
class EndSeasonScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(EndSeasonSceneBase)
    KIVO_STATE(kivo::ClubLook, club);
    KIVO_STATE(QString, seasonTitle);
    KIVO_STATE(int, rank);
    KIVO_STATE(QString, rankSuperscript);
    KIVO_STATE(bool, isPromoted);
    // Announces a promotion or a relegation; empty when the club stays.
    KIVO_STATE(QString, divisionChange);
    // False until the announcement has been acknowledged.
    KIVO_STATE(bool, showsContent);
    // Three of `EndSeasonStandingsRow`, around the user's club.
    KIVO_STATE(QVariantList, standings);
    // Each a `PlayerNews`.
    KIVO_STATE(QVariantList, bestPlayers);

    void onClickBack() override;
    QString getBackButtonText() const override { return "End Season"; }
    bool canGoBack() const override { return showsContent; }

    Q_INVOKABLE void onClickContinue();
    Q_INVOKABLE void onClickViewTable();

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;

private:
    bool m_isPrizeNews = false;
};

} // namespace kivo
