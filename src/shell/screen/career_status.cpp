/*
 * Mirrors the career in play into properties that layouts can bind to. The app's name, its logo
 * and the developer flag are read once, at construction. Cash, coins, currency and coach are read
 * again whenever the stage signals that game code ran or that the canvas changed. The formatting
 * functions are static, so C++ code such as `moneyText` uses them without the singleton.
 */
#include "shell/screen/career_status.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "core/money/coin_manager.h"
#include "core/utils/utils.h"
#include "platform/engine/stage.h"
#include "platform/text.h"

#include <QLocale>

namespace kivo {
namespace {

std::string_view currentCurrency() {
    return (GameManager::currentGame ? GameManager::currentGame->currencyType : CurrencyType::DOLLAR).type;
}

} // namespace

CareerStatus::CareerStatus()
    : appName(qs(GameManager::app->appName())),
      appLogo(qs(GameManager::app->logo())),
      isDeveloperMode(GameManager::DEBUG_isDebugMode) {
    update();
    connect(&Stage::get(), &Stage::gameCodeRan, this, &CareerStatus::update);
    connect(&Stage::get(), &Stage::canvasChanged, this, &CareerStatus::update);
}

QString CareerStatus::formatMoney(int amount, const QString& currency) {
    // The afghani's sign reads from right to left, and unfenced it would move the minus behind the digits.
    constexpr QChar LEFT_TO_RIGHT_MARK(0x200E);
    const QString text = qs(utils::getMoneyForDisplay(amount, currency.toStdString()));
    return text.isRightToLeft() ? LEFT_TO_RIGHT_MARK + text + LEFT_TO_RIGHT_MARK : text;
}

QString CareerStatus::formatNumber(int number) {
    return QLocale(QLocale::English).toString(number);
}

void CareerStatus::update() {
    const Game* game = GameManager::currentGame.get();
    const Coach& coach = game != nullptr ? game->coach : GameManager::selectedCoach;
    const std::tuple now{game != nullptr ? game->bankBalance() : 0, game != nullptr ? game->coinManager->coins() : 0,
                         qs(currentCurrency()), qs(coach.name), qs(coach.spriteName)};
    // `std::tie` refers to the members themselves, so one assignment writes all five, and game
    // code that altered none of them wakes no binding. The order must match that of `now`: cash
    // and coins are both int, so a swap would still compile.
    if (auto shown = std::tie(cash, coins, currency, coachName, coachFace); shown != now) {
        shown = now;
        emit changed();
    }
}

QString moneyText(int amount) {
    return CareerStatus::formatMoney(amount, qs(currentCurrency()));
}

} // namespace kivo
