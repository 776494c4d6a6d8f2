#pragma once

#include "platform/engine/list_model.h"
#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

struct StandingsRow {
    Q_GADGET
    KIVO_FIELD(kivo::ClubLook, club);
    KIVO_FIELD(bool, isUserTeam);
    // Played, won, lost, tied, net run rate and points.
    KIVO_FIELD(QStringList, figures);
    KIVO_FIELD(QStringList, form);
    // A `StandingsScene::StandingsEnum`.
    KIVO_FIELD(int, marker);
};

// The league table of one season.
class StandingsScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(StandingsSceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    KIVO_STATE(QString, seasonTitle);
    KIVO_STATE(bool, isCurrentSeason);
    // The `ClubLook`s of the first three.
    KIVO_STATE(QVariantList, leaders);

    // Where a place in the table leads.
    enum StandingsEnum { PROMOTION, RELEGATION, CHAMPIONS_LEAGUE, NOTHING };
    Q_ENUM(StandingsEnum)

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    QAbstractItemModel* rows() { return &m_rows; }

    ListModel<StandingsRow> m_rows;
};

} // namespace kivo
