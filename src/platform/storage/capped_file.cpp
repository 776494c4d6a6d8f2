/*
 * Appends a line to a file, first cutting the file to its newest half when the line would overflow
 * the cap.
 */
#include "platform/storage/capped_file.h"

#include <QFile>

namespace kivo {

bool CappedFile::appendLine(const QByteArray& line) const {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite)) {
        return false;
    }
    QByteArray text = line.left(CAPACITY / 4) + '\n';
    if (file.size() + text.size() > CAPACITY) {
        file.seek(file.size() - CAPACITY / 2);
        // The seek can land inside a line, so the rest of that line is dropped.
        file.readLine();
        text.prepend(file.readAll());
        file.resize(0);
    }
    return file.seek(file.size()) && file.write(text) == text.size() && file.flush();
}

} // namespace kivo
