/*
 * Declares what the stadium screen shows and which clicks it takes. The state fields are a copy of
 * the stadium's figures for QML, written by refresh(), and the blocks come beside them as a list
 * model. A handler that changes the stadium must refresh afterwards, or QML keeps the old figures.
 */
#pragma once

#include "platform/engine/list_model.h"
#include "shell/displays/club_look.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// One of the ten stands.
struct StadiumBlock {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(bool, isNext);
    // Both flags are false for a block that stands.
    KIVO_FIELD(bool, isLocked);
    // How many of its fan icons are filled.
    KIVO_FIELD(int, persons);
    KIVO_FIELD(QColor, background);
    KIVO_FIELD(QColor, emptySeat);
};

class StadiumScene : public kivo::SceneBaseBehavior, public BackButtonInterface, public NextButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(StadiumSceneBase)
    Q_PROPERTY(QAbstractItemModel* blocks READ blocks CONSTANT)
    KIVO_STATE(kivo::ClubLook, club);
    KIVO_STATE(int, stadiumCapacity);
    KIVO_STATE(int, potentialCapacity);
    KIVO_STATE(int, expectedCapacity);
    KIVO_STATE(int, expectedIncome);
    KIVO_STATE(int, ticketPrice);
    KIVO_STATE(int, maxTicketPrice);
    KIVO_STATE(int, blockSize);
    // 0 once all the blocks stand.
    KIVO_STATE(int, nextBlockCost);

    // The values index the table of texts in onClickHelp, so a new topic needs its text at the
    // same position.
    enum HelpTopic { FANS, EXPECTED_TURNOUT, POTENTIAL_TURNOUT, EXPECTED_INCOME, MAINTENANCE };
    Q_ENUM(HelpTopic)

    Q_INVOKABLE void onClickHelp(kivo::StadiumScene::HelpTopic topic);
    Q_INVOKABLE void changeTicketPrice(int difference);
    // Offers the next block.
    void onClickNext() override;
    void refresh() override;

protected:
    void onStart() override { refresh(); }
    std::string getAssistantOverlayText() const override;
    bool shouldShowAssistantOverlayOnStart() const override { return true; }

private:
    // The model object stays the same, hence CONSTANT; only its rows are replaced.
    QAbstractItemModel* blocks() { return &m_blocks; }
    void onBlockBuilt();

    ListModel<StadiumBlock> m_blocks;
};

} // namespace kivo
