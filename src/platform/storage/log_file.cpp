#include "platform/storage/log_file.h"

#include "platform/storage/capped_file.h"

namespace kivo {
namespace {

void logQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    // Qt says this whenever it falls back from Lato to a font that has the script.
    if (type == QtDebugMsg || type == QtInfoMsg || message.contains("OpenType support missing")) {
        logging::info(message.toStdString());
    } else {
        logging::error(std::string(LogFile::QT_WARNING) + message.toStdString());
    }
}

} // namespace

LogFile::LogFile(const QString& path) : m_previousHandler(qInstallMessageHandler(logQtMessage)) {
    m_previousSink = logging::setSink([this, file = CappedFile(path)](logging::Level level, std::string_view line) {
        file.appendLine((level == logging::Level::ERROR ? "ERROR " : "") + QByteArrayView(line).toByteArray());
        m_previousSink(level, line);
    });
}

LogFile::~LogFile() {
    qInstallMessageHandler(m_previousHandler);
    logging::setSink(m_previousSink);
}

} // namespace kivo
