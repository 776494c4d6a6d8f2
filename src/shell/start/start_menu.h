#pragma once

#include "core/career/save_game_slot.h"
#include "platform/engine/list_model.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// What the card of one save slot shows. It has at most one face; with none it is loading.
struct SaveSlotCard {
    Q_GADGET
    KIVO_FIELD(bool, isEmpty);
    KIVO_FIELD(bool, hasCareer);
    KIVO_FIELD(bool, hasFailed);
    KIVO_FIELD(QString, logo);
    KIVO_FIELD(QColor, color);
    KIVO_FIELD(QString, clubName);
    KIVO_FIELD(QString, season);
};

// The start screen of both editions. Slots are numbered from 0.
class StartMenu : public kivo::SceneWithoutManagerBaseBehavior {
    Q_OBJECT
    QML_NAMED_ELEMENT(StartMenuBase)
    Q_PROPERTY(QAbstractItemModel* cards READ cards CONSTANT)

public:
    Q_INVOKABLE void continueGame(int slot);
    Q_INVOKABLE void newGame(int slot);
    Q_INVOKABLE void clearGame(int slot);
    Q_INVOKABLE void asyncLoadStuff();

protected:
    void onStart() override;

private:
    QAbstractItemModel* cards() { return &m_cards; }
    Task<> fillCards(double delay);
    void confirmClear(SaveGameSlot slot);

    ListModel<SaveSlotCard> m_cards;
    Jobs m_filling;
};

} // namespace kivo
