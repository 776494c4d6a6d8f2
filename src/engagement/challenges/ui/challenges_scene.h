/*
 * Declares the rows and the scene that hands them to QML, together with the countdown and the
 * points total, and takes the claim clicks back.
 */
#pragma once

#include "platform/engine/list_model.h"
#include "shell/screen/scene_base_behavior.h"
#include "shell/ticker/refresh_countdown.h"

namespace kivo {

// A snapshot of one DailyChallenge, with its title and glyph worked out; it does not follow later
// changes.
struct ChallengeRow {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, title);
    KIVO_FIELD(QString, glyph);
    KIVO_FIELD(int, rewardMoney);
    KIVO_FIELD(int, rewardPoints);
    KIVO_FIELD(int, currentLevel);
    KIVO_FIELD(int, targetLevel);
    KIVO_FIELD(bool, isUnlocked);
    KIVO_FIELD(bool, isClaimable);
    KIVO_FIELD(bool, isClaimed);
};

class ChallengesScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChallengesSceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(kivo::RefreshCountdown* countdown READ countdown CONSTANT)
    KIVO_STATE(int, points);

    Q_INVOKABLE void onClickClaim(int index);
    void refresh() override;

protected:
    void onStart() override;

private:
    // Constant for QML: the model's address stays the same, only the rows in it change.
    QAbstractItemModel* rows() { return &m_rows; }
    RefreshCountdown* countdown() { return &m_countdown; }

    ListModel<ChallengeRow> m_rows;
    RefreshCountdown m_countdown;
};

} // namespace kivo
