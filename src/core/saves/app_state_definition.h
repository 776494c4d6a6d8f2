#pragma once

#include "foundation/action.h"
#include "foundation/archive/saved_class.h"

#include <atomic>
#include <string>

namespace kivo {

// The store of one file in the data folder, whose root, the entity, is read once and then held in memory.
// A store writes only an entity that it holds, and holds none while its file cannot be opened: such a file is never
// written over.
class AppStateDefinition {
public:
    std::string getProductionStoragePath() const;

    // True, once, after the file was found unreadable and was moved aside.
    bool takeMovedAsideNotice() { return m_wasMovedAside.exchange(false); }

    // Waits for a running write, then forgets the entity: the next use reads the file again.
    void dropEntity();

protected:
    AppStateDefinition(std::string_view fileName, const SavedClass& rootClass)
        : m_fileName(fileName), m_rootClass(rootClass) {}

    // The two make work that owns what it needs, so that it may run on the worker. The work throws if it fails.
    // Reading gives a new entity when the file is missing, empty or unreadable.
    std::function<std::shared_ptr<void>()> prepareRead();
    // The held entity is encoded at once, so what the game changes later cannot tear the file.
    Action prepareWrite() const;

    std::shared_ptr<void> m_entity;

private:
    std::shared_ptr<void> readEntity(const std::string& path);

    std::string_view m_fileName;
    const SavedClass& m_rootClass;
    std::atomic<bool> m_wasMovedAside = false;
};

} // namespace kivo
