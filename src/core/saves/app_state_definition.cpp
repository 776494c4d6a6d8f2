#include "core/saves/app_state_definition.h"

#include "core/career/game_manager.h"
#include "foundation/archive/archive_format.h"
#include "foundation/archive/object_graph.h"
#include "foundation/jobs/worker.h"
#include "foundation/log.h"
#include "foundation/safe_file.h"

#include <fmt/core.h>

namespace kivo {
namespace {

template <class Step>
auto logFailureToSave(const std::string& path, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        logging::error(fmt::format("Cannot save {}: {}", path, error.what()));
        throw;
    }
}

} // namespace

std::string AppStateDefinition::getProductionStoragePath() const {
    return fmt::format("{}/{}", GameManager::persistentPath, m_fileName);
}

void AppStateDefinition::dropEntity() {
    worker::waitUntilIdle();
    m_entity = nullptr;
}

std::function<std::shared_ptr<void>()> AppStateDefinition::prepareRead() {
    return [this, path = getProductionStoragePath()] { return readEntity(path); };
}

Action AppStateDefinition::prepareWrite() const {
    const std::string path = getProductionStoragePath();
    std::string encoded = logFailureToSave(path, [this] { return encodeGraph(m_rootClass, m_entity.get()); });
    return [this, path, bytes = std::move(encoded)] {
        logFailureToSave(path, [&] {
            // An after-read step may still refuse the graph, and a sound file must never give way to a refused one.
            checkGraph(m_rootClass, bytes);
            safe_file::replace(path, bytes);
        });
    };
}

std::shared_ptr<void> AppStateDefinition::readEntity(const std::string& path) {
    // One byte more than a file may have is enough to tell that it is too large.
    const std::optional<std::string> bytes = safe_file::read(path, archive_format::MAX_FILE_SIZE + 1);
    if (bytes && !bytes->empty()) {
        try {
            return decodeGraph(m_rootClass, *bytes);
        } catch (const std::bad_alloc&) {
            // The machine is short of memory; the file may well be sound.
            throw;
        } catch (const std::exception& error) {
            const std::string aside = safe_file::moveAside(path, "unreadable");
            logging::error(fmt::format("Cannot read {}: {}. It is kept as {}", m_fileName, error.what(), aside));
            m_wasMovedAside = true;
        }
    }
    return m_rootClass.create();
}

} // namespace kivo
