#pragma once

#include "foundation/log.h"

#include <QString>

namespace kivo {

// While it lives, the log also goes to a file, and Qt's own warnings go to the log.
class LogFile {
public:
    static constexpr std::string_view QT_WARNING = "Qt warning: ";

    explicit LogFile(const QString& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    logging::Sink m_previousSink;
    QtMessageHandler m_previousHandler;
};

} // namespace kivo
