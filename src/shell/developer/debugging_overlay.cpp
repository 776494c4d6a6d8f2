/*
 * Backs the developer menu with switches, a clock setter, a delayed screenshot and career
 * shortcuts. Opening it copies the clock and the flags into state for the layout, and each flip
 * writes through to the static flag and rebuilds the rows. The career shortcuts that go through
 * `takeShortcut` mark the career for saving first, and two of them then move to the screen that
 * follows. The button that opens the menu is placed only in debug mode.
 */
#include "shell/developer/debugging_overlay.h"

#include "core/career/game_manager.h"
#include "core/developer/developer_shortcuts.h"
#include "core/host.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/log.h"
#include "match/controller/match_controller.h"
#include "platform/engine/list_model.h"
#include "platform/engine/stage.h"
#include "shell/developer/debugging_stats_prefab.h"
#include "shell/navigation/navigation.h"
#include "shell/ticker/forty_two_prefab.h"

#include <QDateTime>
#include <QDir>
#include <QQuickWindow>
#include <QUuid>
#include <fmt/format.h>

#include <array>

namespace kivo {
namespace {

// Each row holds the address of the live flag, not a copy. The position in this table is the index
// that `onClickFlag` receives, as `showFlags` lists the rows in the same order.
constexpr std::array<std::pair<const char*, bool*>, 7> DEVELOPER_FLAGS{{
    {"Show frame time and errors", &GameManager::debuggingStatsEnabled},
    {"Simulate matches", &GameManager::simulateGames},
    {"No injuries", &GameManager::disableInjuries},
    {"Anyone will sign", &GameManager::disablePlayerSigningReqs},
    {"Pick the best eleven", &GameManager::chooseBestUserTeamLineupForGames},
    {"No tutorial", &GameManager::tutorialDisabled},
    {"Always win", &GameManager::biasToAlwaysWin},
}};

// The mark is set before the shortcut runs, so the next check of `yesPleaseSave` finds it.
void takeShortcut(void (*shortcut)()) {
    SaveGameCheckpoint::yesPleaseSave = true;
    shortcut();
}

Task<> captureScreenLater() {
    // Counts from 8 down to 0, both included, so there are nine waits of one second before the
    // picture is taken.
    for (int left = 8; left >= 0; --left) {
        logging::info(fmt::format("Screenshot in {} seconds", left));
        co_await seconds(1);
    }
    const QDir folder(qs(GameManager::persistentPath));
    const QString name = "screenshots/s_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".png";
    // `mkpath` also succeeds when the folder is already there. If it fails, nothing is grabbed and
    // the error is logged.
    if (folder.mkpath("screenshots") && Stage::get().window().grabWindow().save(folder.filePath(name))) {
        logging::info("Screenshot captured: " + name.toStdString());
    } else {
        logging::error("Could not write " + name.toStdString());
    }
}

} // namespace

void DebuggingOverlay::onStart() {
    // The count is handed on as seconds, so the clock's type has to tick in whole seconds.
    const auto now = FortyTwoPrefab::get().currentDatetime.time_since_epoch().count();
    dateTime = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).toString(Qt::ISODate);
    canUseShortcuts = GameManager::currentGame && !MatchController::isMatchInProgress();
    showFlags();
}

void DebuggingOverlay::showFlags() {
    flags.clear();
    for (const auto& [label, flag] : DEVELOPER_FLAGS) {
        flags.append(QVariant::fromValue(DeveloperFlagRow{label, *flag}));
    }
    emit changed();
}

void DebuggingOverlay::onClickFlag(int index) {
    // `at` throws on an index outside the table. The reference reaches the flag itself, so the
    // flip takes effect at once.
    bool& flag = *DEVELOPER_FLAGS.at(index).second;
    flag = !flag;
    DebuggingStatsPrefab::Instantiate();
    showFlags();
}

void DebuggingOverlay::onClickSetDateTime(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    // A text without an offset parses as local time. It is relabelled as UTC without shifting the
    // hour: 2030-01-01T12:00:00 becomes 12:00 UTC, while a text ending in Z is left as parsed.
    if (time.timeSpec() == Qt::LocalTime) {
        time.setTimeSpec(Qt::UTC);
    }
    if (time.isValid()) {
        FortyTwoPrefab::get().trust(DateTime(std::chrono::seconds(time.toSecsSinceEpoch())));
    }
}

void DebuggingOverlay::onClickTakeScreenshot() {
    // Started on the ticker's jobs, not on the menu's own, so the countdown is not tied to this
    // menu.
    FortyTwoPrefab::get().jobs.start(captureScreenLater());
}

void DebuggingOverlay::onClickClose() {
    Scene::reload();
}

void DebuggingOverlay::onClickTriggerCL() {
    takeShortcut(shortcuts::startChampionsLeague);
    Navigation::loadChampionsLeagueQualification();
}

void DebuggingOverlay::onClickSimulateSeason() {
    takeShortcut(shortcuts::simulateSeason);
    Navigation::loadEndSeason();
}

void DebuggingOverlay::onClickSimulateMatch() {
    // No controller means no scorecard to show, and the menu stays as it is.
    if (const auto controller = shortcuts::simulateMatch()) {
        Host::get().showFinalScorecard(controller->scorecard);
    }
}

void DebuggingOverlay::onClickTriggerRetirement() {
    takeShortcut(shortcuts::retireFirstPlayer);
}

void DebuggingOverlay::onClickRenewAllContracts() {
    takeShortcut(shortcuts::renewAllContracts);
}

void DebuggingOverlay::onClickGetPointsForWeekendLeague() {
    takeShortcut(shortcuts::grantWeekendPoints);
}

void DebuggingOverlay::onClickSignPlayer() {
    takeShortcut(shortcuts::signFirstMarketPlayer);
}

void DebuggingOverlay::onClickTransferPlayer() {
    takeShortcut(shortcuts::bidForFirstPlayer);
}

void DebuggingOverlayButton::Instantiate() {
    if (GameManager::DEBUG_isDebugMode) {
        // Beside the title, which leaves room for it; over the top of a screen without a header.
        auto& entry = placeOnCanvas<DebuggingOverlayButton>("DebuggingOverlayButton");
        if (auto* slot = Stage::get().canvas()->findChild<QQuickItem*>("developerSlot")) {
            entry.setParentItem(slot);
        }
    }
}

} // namespace kivo
