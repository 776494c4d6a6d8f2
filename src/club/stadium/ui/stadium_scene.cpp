/*
 * Draws the stadium as blocks, with its turnout, income and ticket price, and handles the clicks
 * that change them. refresh() copies the figures from the stadium into the QML state and rebuilds
 * the blocks, so a change goes to stadium_works first and refresh() follows. A block is bought in
 * two steps: StadiumOverlay asks, then buyNextBlock takes the money and calls onBlockBuilt on
 * success.
 */
#include "club/stadium/ui/stadium_scene.h"

#include "club/stadium/stadium_works.h"
#include "club/stadium/ui/stadium_overlay.h"
#include "core/career/game.h"
#include "core/team/stadium.h"
#include "engagement/assistant/assistant.h"
#include "engagement/assistant/ui/assistant_overlay.h"
#include "shell/displays/change_popups.h"
#include "shell/sound/sounds.h"
#include "shell/theme/theme.h"

namespace kivo {
namespace {

constexpr int FANS_PER_ICON = 312;

StadiumBlock stadiumBlockOf(const Stadium& stadium, int number) {
    // Blocks count from 0, so at level 3 blocks 0 to 2 stand, 3 is next and those from 4 on are
    // locked.
    if (number >= stadium.level) {
        return {.isNext = number == stadium.level,
                .isLocked = number > stadium.level,
                .background = toQColor(KivoColor::STADIUM_LOCKED_BACKGROUND),
                .emptySeat = toQColor(KivoColor::STADIUM_LOCKED_PERSON)};
    }
    // Fans fill the blocks in order, each taking what the earlier ones leave over, up to
    // SEATS_PER_BLOCK. In the icon count below, 312 fans fill none and 313 fill one; with 0 fans,
    // -1 / 312 is cut to 0, so the count is not negative.
    const int fans =
        std::clamp(stadium.getExpectedCapacity() - number * Stadium::SEATS_PER_BLOCK, 0, Stadium::SEATS_PER_BLOCK);
    // An icon fills once its share has been exceeded.
    return {.persons = (fans - 1) / FANS_PER_ICON,
            .background = toQColor(KivoColor::STADIUM_BOUGHT_BACKGROUND),
            .emptySeat = toQColor(KivoColor::STADIUM_BOUGHT_PERSON_MISSING)};
}

} // namespace

void StadiumScene::refresh() {
    const Stadium& stadium = *game().stadium;
    club = ClubLook::of(*playerTeam());
    stadiumCapacity = Stadium::getStadiumCapacityForLevel(stadium.level);
    potentialCapacity = stadium.getPotentialCapacity();
    expectedCapacity = stadium.getExpectedCapacity();
    expectedIncome = stadium.getExpectedIncome();
    ticketPrice = stadium.ticketPrice;
    maxTicketPrice = Stadium::MAX_TICKET_PRICE;
    blockSize = Stadium::SEATS_PER_BLOCK;
    nextBlockCost = stadium_works::nextBlockCost().value_or(0);

    std::vector<StadiumBlock> rows;
    for (int number = 0; number < Stadium::MAX_STADIUM_SIZE; ++number) {
        rows.push_back(stadiumBlockOf(stadium, number));
    }
    m_blocks.setRows(std::move(rows));
    emit changed();
}

void StadiumScene::onClickHelp(HelpTopic topic) {
    using namespace Assistant;
    // In the order of HelpTopic, whose value is the index.
    constexpr std::array TEXTS{FANS_HELP_TEXT, EXPECTED_TURNOUT_HELP_TEXT, POTENTIAL_TURNOUT_HELP_TEXT,
                               EXPECTED_INCOME_HELP_TEXT, MAINTENANCE_HELP_TEXT};
    AssistantOverlay::load({}, TEXTS.at(topic));
}

void StadiumScene::changeTicketPrice(int difference) {
    stadium_works::changeTicketPrice(difference);
    refresh();
}

void StadiumScene::onClickNext() {
    const auto buy = [this] {
        stadium_works::buyNextBlock([this] { onBlockBuilt(); }, YesNoOverlay::loadNotEnoughMoneyForPurchaseOverlay);
    };
    StadiumOverlay::load(buy, nextBlockCost, blockSize);
}

void StadiumScene::onBlockBuilt() {
    Sounds::play(Sounds::CONSTRUCT);
    ReputationChangeSlider::load(0.5);
    BankBalanceChangePrefab::load(3);
    // The purchase changed only the stadium, so the new block and the next price show after this.
    refresh();
}

std::string StadiumScene::getAssistantOverlayText() const {
    return std::string(Assistant::STADIUM);
}

} // namespace kivo
