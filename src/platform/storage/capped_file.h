#pragma once

#include <QString>

namespace kivo {

// A file of lines that never grows past a megabyte: when it is full, its older half is dropped.
class CappedFile {
public:
    static constexpr qint64 CAPACITY = 1024 * 1024;

    explicit CappedFile(QString path) : m_path(std::move(path)) {}

    // Returns whether the line was written.
    bool appendLine(const QByteArray& line) const;

private:
    QString m_path;
};

} // namespace kivo
