#pragma once

#include <QLockFile>
#include <QString>

#include <stdexcept>

namespace kivo {

// Its message is written for the player.
struct DataFolderError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The folder of the saves and settings, held for this process alone so that two games cannot overwrite each other.
class DataFolder {
public:
    // Creates the folder if need be. Throws when it cannot be written or another game holds it.
    explicit DataFolder(const QString& path);

    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return m_path + '/' + name; }

private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace kivo
