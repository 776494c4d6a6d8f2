/*
 * Declares the screen that offers youth candidates. Its rows carry both what is drawn and the
 * candidate behind it, so a click can go from a row index to the player to sign without searching
 * the academy again.
 */
#pragma once

#include "platform/engine/list_model.h"
#include "shell/player_card/player_card.h"
#include "shell/screen/button_interfaces.h"
#include "shell/screen/scene_base_behavior.h"
#include "shell/ticker/refresh_countdown.h"

namespace kivo {

struct YouthCandidateRow {
    Q_GADGET
    KIVO_FIELD(kivo::PlayerCard, card);
    KIVO_FIELD(int, potential);

    // A plain member, not a KIVO_FIELD like the two above. It shares ownership, so the candidate
    // outlives his removal from the manager's list for as long as a row or an open question needs
    // him.
    std::shared_ptr<YouthPlayer> candidate;
};

// The young players from whom the user picks one for an empty slot of the academy.
class YouthAcademyCandidatesScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(YouthAcademyCandidatesSceneBase)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(kivo::RefreshCountdown* countdown READ countdown CONSTANT)

public:
    Q_INVOKABLE void onClickSign(int index);
    Q_INVOKABLE void onClickRefreshNow();

    void refresh() override;

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    QAbstractItemModel* rows() { return &m_rows; }
    RefreshCountdown* countdown() { return &m_countdown; }

    ListModel<YouthCandidateRow> m_rows;
    RefreshCountdown m_countdown;
};

} // namespace kivo
