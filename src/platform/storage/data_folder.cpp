#include "platform/storage/data_folder.h"

#include <QDir>

namespace kivo {

DataFolder::DataFolder(const QString& path) : m_path(QDir(path).absolutePath()), m_lock(file("lock")) {
    // A lock is stale only when its process is gone, however long a game has been running.
    m_lock.setStaleLockTime(0);
    if (QDir().mkpath(m_path) && m_lock.tryLock()) {
        return;
    }
    // A power cut can leave a lock that names no process, and a copied folder one of another machine. The lock of a
    // running game cannot be removed.
    if (m_lock.error() == QLockFile::LockFailedError && m_lock.removeStaleLockFile() && m_lock.tryLock()) {
        return;
    }
    if (m_lock.error() == QLockFile::LockFailedError) {
        throw DataFolderError("The game is already running with the data folder " + m_path.toStdString());
    }
    throw DataFolderError("Cannot write to the data folder " + m_path.toStdString());
}

} // namespace kivo
