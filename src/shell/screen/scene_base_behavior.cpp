/*
 * Runs what all screens share around their own `onStart`: the back key, services, debugging tools,
 * music and first-visit help. `start` sets these up, and a coroutine spreads the rest over the
 * following frames. Back and Next are optional interfaces found by `dynamic_cast`, so a screen
 * gains the action by inheriting the interface. A request for the bank-balance pop-up passes from
 * one screen to the next through state kept per run.
 */
#include "shell/screen/scene_base_behavior.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/assistant/ui/assistant_overlay.h"
#include "engagement/services/notification_prefab.h"
#include "engagement/services/rewarded_ad_fetcher.h"
#include "foundation/log.h"
#include "platform/device/device.h"
#include "platform/engine/per_run.h"
#include "platform/engine/stage.h"
#include "season/league/division.h"
#include "season/seasons/season.h"
#include "shell/developer/debugging_overlay.h"
#include "shell/developer/debugging_stats_prefab.h"
#include "shell/displays/change_popups.h"
#include "shell/screen/debug_career.h"
#include "shell/sound/sounds.h"
#include "shell/ticker/forty_two_prefab.h"

#include <fmt/format.h>

namespace kivo {
namespace {

struct BetweenScreens {
    bool bankBalanceChangePending = false;
};

// Gives the name alone when there is no career or no season yet, since the other lines read both.
std::string getBasicAttrs(const Scene& scene) {
    const Game* game = GameManager::currentGame.get();
    if (game == nullptr || !game->currentSeason()) {
        return std::string(scene.name);
    }
    return fmt::format("{}\n{}\n{}\n{}\n{}\nTotal matches played: {}", scene.name, game->currentYear(),
                       game->currentSeason()->division->printableDivsionTitle(), game->bankBalance(),
                       game->coinManager->coins(), GameManager::randoShit->totalMatchesPlayed);
}

} // namespace

SceneBaseBehavior* SceneBaseBehavior::current() {
    return Stage::get().canvas()->findChild<SceneBaseBehavior*>(QString(), Qt::FindDirectChildrenOnly);
}

// The mark is kept per run and not in the screen, because the screen that sets it is gone by the
// time the next one reads it.
void SceneBaseBehavior::markBankBalanceChangePending() {
    perRun<BetweenScreens>().bankBalanceChangePending = true;
}

// The cast to a reference throws `std::bad_cast` on a screen without the interface, so call this
// only while `backButtonText` is not empty. `clickNext` depends on `hasNextButton` in the same
// way.
void SceneBaseBehavior::clickBack() {
    dynamic_cast<BackButtonInterface&>(*this).onClickBack();
}

void SceneBaseBehavior::clickNext() {
    dynamic_cast<NextButtonInterface&>(*this).onClickNext();
}

void SceneBaseBehavior::loadOverlay() {
    AssistantOverlay::load({}, getAssistantOverlayText());
}

// Visits are recorded in the career, so without one each visit counts as the first.
bool SceneBaseBehavior::isSceneBeingShownForTheFirstTime() const {
    return !GameManager::currentGame || std::ranges::count(game().scenesOverlayShownFor, m_record.name) == 0;
}

void SceneBaseBehavior::start() {
    title = qs(m_record.title);
    connect(&Stage::get(), &Stage::backKeyReleased, this, &SceneBaseBehavior::onBackKey);
    RewardedAdFetcher::initialiseService();
    FortyTwoPrefab::get();
    // This comes before `onStart`, which may already call `game()`. A screen opened directly, with
    // no career loaded, gets the debug one here.
    if (requireGameManager() && !GameManager::currentGame) {
        installDebugCareer();
    }
    BackgroundMusic::update();
    DebuggingOverlayButton::Instantiate();
    DebuggingStatsPrefab::Instantiate();
    NotificationPrefab::Instantiate();
    jobs.start(startNonBlockingWork());
    onStart();
}

Task<> SceneBaseBehavior::startNonBlockingWork() {
    showHelpOnFirstVisit();
    co_await nextFrame();
    // `std::exchange` comes first in the condition, so the mark is cleared even when there is no
    // career to show a change for, and cannot surface on a later screen.
    if (std::exchange(perRun<BetweenScreens>().bankBalanceChangePending, false) && GameManager::currentGame) {
        BankBalanceChangePrefab::load(0.5);
    }
    co_await nextFrame();
    logging::info(getBasicAttrs(m_record));
    KivoAnalytics::logEvent(LogKeys::EVENT_SCENE_VISIT, m_record.name);
}

void SceneBaseBehavior::showHelpOnFirstVisit() {
    // Returning here leaves the scene unrecorded, so help that was held back, as in debug mode,
    // can still appear on a later visit.
    if (!shouldShowAssistantOverlayOnStart() || !isSceneBeingShownForTheFirstTime() || GameManager::DEBUG_isDebugMode ||
        getAssistantOverlayText().empty()) {
        return;
    }
    loadOverlay();
    if (GameManager::currentGame) {
        game().scenesOverlayShownFor.emplace_back(m_record.name);
    }
}

void SceneBaseBehavior::onBackKey() {
    // An empty text covers both a screen without a Back action and one whose `canGoBack` is false
    // at the moment.
    if (m_backClicked || backButtonText().isEmpty() || Stage::get().isSwapPending() || Overlay::isBackKeyBlocked() ||
        Device::get().adverts->isShowing()) {
        return;
    }
    Sounds::play(Sounds::BUTTON_CLICK);
    clickBack();
    // The key acts once on a screen that is leaving; a Back that keeps the screen, as one that asks a question or
    // opens the match settings, answers the key again.
    m_backClicked = Stage::get().isSwapPending();
}

QString SceneBaseBehavior::backButtonText() const {
    const auto* back = dynamic_cast<const BackButtonInterface*>(this);
    return back != nullptr && back->canGoBack() ? back->getBackButtonText() : QString();
}

// Empty can mean no main action, or one that keeps the layout's label; `hasNextButton` tells the
// two apart.
QString SceneBaseBehavior::nextButtonTitle() const {
    const auto* next = dynamic_cast<const NextButtonInterface*>(this);
    return next != nullptr ? next->getNextButtonTitle() : QString();
}

bool SceneBaseBehavior::hasNextButton() const {
    return dynamic_cast<const NextButtonInterface*>(this) != nullptr;
}

} // namespace kivo
