/*
 * Keeps a scroll position per scene, keyed by the scene's address; a scene with none remembered
 * reads as 0, since `operator[]` inserts a zero.
 */
#include "shell/controls/retain_scroll_state.h"

#include "platform/engine/per_run.h"

#include <map>

namespace kivo {
namespace {

struct Positions : std::map<const Scene*, qreal> {};

} // namespace

void TRetainScrollState::clearAllStates() {
    perRun<Positions>().clear();
}

qreal TRetainScrollState::position() const {
    return perRun<Positions>()[&m_scene];
}

void TRetainScrollState::remember(qreal position) const {
    perRun<Positions>()[&m_scene] = position;
}

} // namespace kivo
