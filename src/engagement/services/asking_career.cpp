/*
 * Ties the reward for a request to the career that made it. The object notes the career's id when
 * it is built, and compares it with the career in play once the reply is there. A reward that
 * cannot be paid then is appended to a text in the device's settings, under a key made from the
 * id, and `collectRewardsOwed` later pays it out.
 */
#include "engagement/services/asking_career.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "platform/device/device.h"
#include "platform/engine/stage.h"
#include "shell/displays/change_popups.h"

namespace kivo {
namespace {

QString idOfCareerInPlay() {
    return GameManager::currentGame ? qs(GameManager::currentGame->leaderboardID) : QString();
}

// Its value reads "250 coins;50000 money;".
QString keyOfRewardsOwed(const QString& careerId) {
    // Hex digits keep the key plain whatever characters the id holds: "a1" gives
    // "rewards_owed_6131".
    return "rewards_owed_" + QString::fromLatin1(careerId.toUtf8().toHex());
}

void payAndShow(const ServiceReward& reward, double popUpDelay) {
    reward.payTo(GameManager::game());
    // Coins show their own pop-up.
    if (!reward.isCoins) {
        BankBalanceChangePrefab::load(popUpDelay);
    }
}

} // namespace

AskingCareer::AskingCareer() : m_id(idOfCareerInPlay()) {}

bool AskingCareer::hasGivenWayToAnother() const {
    // False when no career is in play now or none was at the time of asking, so a message still
    // appears in those cases.
    return GameManager::currentGame && !m_id.isEmpty() && idOfCareerInPlay() != m_id;
}

void AskingCareer::reward(const ServiceReward& reward, double popUpDelay) const {
    if (m_id.isEmpty()) {
        return;
    }
    // Between two screens the career may be on its way out, with its last save behind it.
    if (idOfCareerInPlay() == m_id && !Stage::get().isSwapPending()) {
        payAndShow(reward, popUpDelay);
        return;
    }
    StoredSettings& stored = *Device::get().stored;
    const QString key = keyOfRewardsOwed(m_id);
    stored.store(key, stored.value(key).toString() +
                          QString("%1 %2;").arg(reward.amount).arg(reward.isCoins ? "coins" : "money"));
}

void AskingCareer::collectRewardsOwed() {
    StoredSettings& stored = *Device::get().stored;
    const QString key = keyOfRewardsOwed(idOfCareerInPlay());
    const QStringList owed = stored.value(key).toString().split(';', Qt::SkipEmptyParts);
    if (!owed.isEmpty()) {
        // Cleared before the first payment, so that an entry cannot be collected twice.
        stored.store(key, QString());
    }
    for (const QString& entry : owed) {
        // "250 coins" pays 250 coins, and "50000 money" pays 50000 in money.
        payAndShow({.amount = entry.section(' ', 0, 0).toInt(), .isCoins = entry.endsWith("coins")}, 1);
    }
}

} // namespace kivo
