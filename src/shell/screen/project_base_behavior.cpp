/*
 * Gives an object behind a layout one single start, whichever way it comes to exist. `place` loads
 * a layout onto the canvas, lets the caller set its inputs and starts it within the load; a part
 * nested in another layout starts from `componentComplete`. Both go through `startOnce`, where the
 * later call does nothing.
 */
#include "shell/screen/project_base_behavior.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "foundation/guarded.h"
#include "platform/engine/prefabs.h"
#include "platform/engine/stage.h"

namespace kivo {

ProjectBaseBehavior& ProjectBaseBehavior::place(const QString& layout,
                                                const std::function<void(ProjectBaseBehavior&)>& prepare) {
    QQuickItem* canvas = Stage::get().canvas();
    QQuickItem* placed = Prefabs::load(layout, canvas, [&](QQuickItem& item) {
        item.setSize(canvas->size());
        // The item is the context of the connection, so the connection ends with it and the
        // captured reference cannot outlive it.
        connect(canvas, &QQuickItem::heightChanged, &item, [&item, canvas] { item.setSize(canvas->size()); });
        auto& object = dynamic_cast<ProjectBaseBehavior&>(item);
        prepare(object);
        object.startOnce();
    });
    return static_cast<ProjectBaseBehavior&>(*placed);
}

void ProjectBaseBehavior::destroy() {
    m_isDestroyed = true;
    jobs.stopAll();
    Stage::get().discard(this);
}

void ProjectBaseBehavior::componentComplete() {
    GuardedItem::componentComplete();
    startOnce();
}

Game& ProjectBaseBehavior::game() {
    return GameManager::game();
}

const std::shared_ptr<Team>& ProjectBaseBehavior::playerTeam() {
    return game().playerTeam();
}

void ProjectBaseBehavior::startOnce() {
    if (!std::exchange(m_isStarted, true)) {
        guarded([this] { start(); });
        // Both signals follow `start`, so that bindings and `CareerStatus` read the values it has
        // set.
        emit changed();
        emit Stage::get().gameCodeRan();
    }
}

} // namespace kivo
