/*
 * Writes analytics to a capped file, one compact JSON object per line. The two senders only shape
 * their fields; write puts the service's name in front and joins the members in the order given.
 */
#include "platform/desktop/analytics_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace kivo {
namespace {

// A QJsonDocument holds only an array or an object, so the value goes into an array of one and the
// brackets are cut off: [5] becomes 5.
QByteArray json(const QVariant& value) {
    const QByteArray inArray = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return inArray.sliced(1, inArray.size() - 2);
}

} // namespace

std::optional<QString> AnalyticsFile::checkDependencies() {
    // Opening for append proves the file writable, creating it if need be, and leaves its contents
    // alone.
    QFile file(m_path);
    return file.open(QIODevice::Append) ? std::nullopt : std::optional(file.errorString());
}

void AnalyticsFile::send(const QString& name, const Fields& fields) {
    write(Fields{{"event", name}} + fields);
}

void AnalyticsFile::setUserProperty(const QString& name, const QString& value) {
    write({{"user_property", name}, {"value", value}});
}

// Written by hand because QJsonObject would sort the fields.
void AnalyticsFile::write(const Fields& line) const {
    QByteArrayList members{"\"service\":" + json(m_service)};
    for (const auto& [key, value] : line) {
        members.append(json(key) + ':' + json(value));
    }
    m_file.appendLine('{' + members.join(',') + '}');
}

} // namespace kivo
