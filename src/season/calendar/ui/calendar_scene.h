#pragma once

#include "platform/engine/list_model.h"
#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

class Season;

struct CalendarFixtureRow {
    Q_GADGET
    KIVO_FIELD(QString, date);
    KIVO_FIELD(QString, venue);
    KIVO_FIELD(kivo::ClubLook, opponent);
    KIVO_FIELD(bool, isHome);
    KIVO_FIELD(bool, isChampionsLeague);
    KIVO_FIELD(bool, isNext);
    // "WIN", "LOSS" or "TIE"; empty until it is played.
    KIVO_FIELD(QString, result);

    std::shared_ptr<Scorecard> scorecard;
};

// A season with the milestones of its year, each of which has a `description` and a `bannerText`.
struct SeasonSummaryRow {
    Q_GADGET
    KIVO_FIELD(int, year);
    KIVO_FIELD(QString, division);
    KIVO_FIELD(int, position);
    KIVO_FIELD(QString, suffix);
    KIVO_FIELD(bool, isInProgress);
    KIVO_FIELD(bool, isPromoted);
    KIVO_FIELD(bool, isRelegated);
    KIVO_FIELD(QVariantList, milestones);

    std::shared_ptr<Season> season;
};

// The user's fixtures of this year on one tab, and the career's seasons on the other.
class CalendarScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(CalendarSceneBase)
    Q_PROPERTY(QAbstractItemModel* fixtures READ fixtures CONSTANT)
    Q_PROPERTY(QAbstractItemModel* seasons READ seasons CONSTANT)
    KIVO_STATE(QString, year);
    KIVO_STATE(bool, showsSeasons);
    // The rows at which the lists open.
    KIVO_STATE(int, fixtureInView);
    KIVO_STATE(int, seasonInView);

    Q_INVOKABLE void onClickLoadCalendar();
    Q_INVOKABLE void onClickLoadSeasons();
    Q_INVOKABLE void onClickFixture(int index);
    Q_INVOKABLE void onClickSeason(int index);

    void onClickBack() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    QAbstractItemModel* fixtures() { return &m_fixtures; }
    QAbstractItemModel* seasons() { return &m_seasons; }

    ListModel<CalendarFixtureRow> m_fixtures;
    ListModel<SeasonSummaryRow> m_seasons;
};

} // namespace kivo
