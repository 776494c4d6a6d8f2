/*
 * Sets up one run of the game and takes it down again. The constructor installs the device, the
 * host and the edition as globals, then loads the splash. The destructor finishes saving while all
 * of these are still in place, and afterwards returns the global state of the rules to its
 * starting values, so that another Application can follow in the same process.
 */
#include "app/application.h"

#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_definition.h"
#include "core/saves/save_game_app_state_definition.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/adverts/rewarded_video_offers.h"
#include "engagement/checkpoints/checkpoint_manager.h"
#include "engagement/services/analytics_dispatch.h"
#include "foundation/guarded.h"
#include "foundation/jobs/worker.h"
#include "match/controller/match_controller.h"
#include "platform/desktop/desktop_device.h"
#include "platform/engine/per_run.h"
#include "platform/engine/prefabs.h"
#include "season/tournaments/tournament.h"
#include "shell/navigation/scene.h"
#include "shell/navigation/scene_inputs.h"
#include "shell/overlays/full_screen_overlay.h"
#include "shell/theme/theme.h"

#include <QQuickWindow>

namespace kivo {
namespace {

// Leaves the rules as a new process would find them.
void resetRules() {
    // These are statics that outlive an Application. One left out here would carry over into the
    // next run, such as a match controller from a career that is gone.
    GameManager::reset();
    SaveGameAppStateDefinition::definition.dropEntity();
    RandoShitAppStateDefinition::definition.dropEntity();
    SaveGameCheckpoint::yesPleaseSave = false;
    CheckpointManager::roundEndCheckpointsRun = true;
    RewardedVideoOffers::turnsAvailable = 0;
    MatchController::currentMatchController = nullptr;
    Tournament::currentRoundBeingPlayed = nullptr;
}

// Elsewhere a career may be in the middle of a match or a purchase. A new one has no earlier save to fall back on.
bool isCareerAtRest() {
    const Scene& scene = Scene::currentScene();
    // The test for a current game comes first, as there is nothing to save before a career exists.
    return GameManager::currentGame &&
           (scene == Scene::MAIN_MENU || (scene == Scene::SHOW_DIVSIONS && sceneInputs().showDivisions.isStartOfGame));
}

} // namespace

// Members are built in the order of their declaration: the folder must come before the log and the
// device, which take their paths from it.
Application::Application(QQuickWindow& window, const Options& options)
    : m_folder(options.dataFolder),
      m_log(m_folder.file("log.txt")),
      m_device(makeDesktopDevice(m_folder, options.clock, options.serviceUrl)),
      m_stage(window) {
    Device::install(&m_device);
    Host::install(&m_host);
    GameManager::app = options.edition;
    GameManager::persistentPath = m_folder.path().toStdString();
    GameManager::DEBUG_isDebugMode = options.isDeveloperMode;

    window.setColor(Theme().bar.darker());
    Prefabs::load("SystemLayerView", m_stage.column());
    Scene::load(Scene::SPLASH);
}

// The order matters: saving still runs frames and looks at the current scene, so it precedes the
// clearing of the stage, and the host goes last. An exception that left a destructor would end the
// process, hence the guarded calls.
Application::~Application() {
    guarded([this] { finishSaving(); });
    m_stage.clear();
    guarded(sendPendingAppEvents);
    endRun();
    resetRules();
    Host::install(nullptr);
}

void Application::finishSaving() {
    while (FullScreenOverlay::isJobRunning()) {
        worker::waitUntilIdle();
        // The worker being idle does not end the loop; a frame runs before the job is looked at
        // again, and a further job is waited for in turn.
        m_frames.runFrame(0);
    }
    // Tested after the loop, so the flag and the scene are those that the last job left.
    if (SaveGameCheckpoint::yesPleaseSave && isCareerAtRest()) {
        SaveGameAppStateDefinition::definition.saveGameNow();
    }
}

} // namespace kivo
