/*
 * Declares the screen for choosing a head coach. QML reads the cards from a list model and the
 * choice from selectedIndex, which is an index into those same cards. Both are set by refresh,
 * which runs at the start and after an unlock.
 */
#pragma once

#include "club/coach/ui/coach_card.h"
#include "platform/engine/list_model.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

class PickCoachScene : public kivo::SceneWithoutManagerBaseBehavior,
                       public BackButtonInterface,
                       public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(PickCoachSceneBase)
    Q_PROPERTY(QAbstractItemModel* coaches READ coaches CONSTANT)
    KIVO_STATE(int, selectedIndex);
    // Without a career there are no coins to unlock a coach with.
    KIVO_STATE(bool, hasCoins);

    void refresh() override;
    void onClickNext() override;
    QString getNextButtonTitle() const override { return "Pick Coach"; }

protected:
    void onStart() override { refresh(); }

private:
    QAbstractItemModel* coaches() { return &m_coaches; }

    // Holds display cards only; the coach to hire is looked up by index in coach_hiring.
    ListModel<CoachCard> m_coaches;
};

} // namespace kivo
