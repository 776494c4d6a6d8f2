/*
 * Moves between screens by changing one per-run history and asking the stage to swap its canvas.
 * Each move goes through show, which records the new screen before requesting the swap, so
 * currentScene() answers with it even while the old canvas is still up. load empties the stack,
 * loadAdditive pushes the outgoing screen, and unloadActiveScene shows the top entry and drops it.
 * What a screen needs travels separately through sceneInputs().
 */
#include "shell/navigation/scene.h"

#include "foundation/log.h"
#include "platform/engine/per_run.h"
#include "platform/engine/stage.h"
#include "platform/text.h"
#include "shell/navigation/scene_inputs.h"
#include "shell/screen/scene_base_behavior.h"

#include <algorithm>
#include <stdexcept>

namespace kivo {
namespace {

struct History {
    const Scene* current = &Scene::SPLASH;
    std::vector<const Scene*> sceneStack;
};

History& history() {
    return perRun<History>();
}

// The lambda holds a reference and runs after this call returns, so pass a record that lives on,
// as the static ones do.
void show(const Scene& scene) {
    history().current = &scene;
    Stage::get().swapCanvas([&scene] { placeOnCanvas<SceneBaseBehavior>(qs(scene.layout)); });
}

} // namespace

SceneInputs& sceneInputs() {
    return perRun<SceneInputs>();
}

const Scene& Scene::parseScene(std::string_view toParse) {
    const auto scenes = getAllScenes();
    const auto found = std::ranges::find(scenes, toParse, &Scene::name);
    if (found == scenes.end()) {
        throw std::invalid_argument("No screen is named " + std::string(toParse));
    }
    return **found;
}

const Scene& Scene::currentScene() {
    return *history().current;
}

void Scene::load(const Scene& scene) {
    history().sceneStack.clear();
    show(scene);
}

void Scene::loadAdditive(const Scene& scene) {
    // Opening the current screen again pushes nothing, so Back never leads from a screen to
    // itself. The push comes before show, which overwrites current.
    if (scene != currentScene()) {
        history().sceneStack.push_back(&currentScene());
    }
    show(scene);
}

void Scene::unloadActiveScene() {
    auto& stack = history().sceneStack;
    if (stack.empty()) {
        logging::error("Current Scene: " + std::string(currentScene().name));
        logging::error("Scene map: " + getSceneStackString());
        throw std::logic_error("There is no screen to go back to");
    }
    show(*stack.back());
    stack.pop_back();
}

void Scene::reload() {
    show(currentScene());
}

// Looks only at the way back, so the current screen counts only if it was also pushed earlier.
bool Scene::isSceneLoadedInStack(const Scene& scene) {
    return std::ranges::count(history().sceneStack, &scene) > 0;
}

std::string Scene::getSceneStackString() {
    std::string names;
    for (const Scene* scene : history().sceneStack) {
        // Inserting at the front lists the latest first: with main_menu pushed and then market,
        // market is the top line.
        names.insert(0, std::string(scene->name) + '\n');
    }
    return names;
}

void Scene::loadScorecardNotAdditive(Action onBackButtonPress, std::string_view backButtonTitle,
                                     std::shared_ptr<Scorecard> scorecardToLoad) {
    sceneInputs().scorecard = {std::move(scorecardToLoad), std::move(onBackButtonPress), std::string(backButtonTitle)};
    load(SCORECARD);
}

void Scene::loadScorecardAdditive(std::string_view backButtonTitle, std::shared_ptr<Scorecard> scorecardToLoad) {
    // The empty action clears a callback left by an earlier loadScorecardNotAdditive.
    sceneInputs().scorecard = {std::move(scorecardToLoad), {}, std::string(backButtonTitle)};
    loadAdditive(SCORECARD);
}

} // namespace kivo
