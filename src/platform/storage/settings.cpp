/*
 * Parses an ini file once, in the constructor, into a flat map whose keys carry their section as a
 * prefix; section() later strips that prefix again. A bad line is logged and skipped, and reading
 * goes on with the next.
 */
#include "platform/storage/settings.h"

#include "foundation/log.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace kivo {
namespace {

constexpr qint64 LARGEST_FILE = 64 * 1024;

bool isAddressKey(const QString& key) {
    return key.endsWith("_url") || key.endsWith("_uri");
}

bool isWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

void complain(const QString& problem) {
    logging::error("settings.ini: " + problem.toStdString());
}

} // namespace

Settings::Settings(const QString& file) {
    // Having no settings file is normal, so nothing is logged.
    if (!QFileInfo::exists(file)) {
        return;
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text) || input.size() > LARGEST_FILE) {
        complain("the file cannot be read; using the defaults");
        return;
    }
    QString prefix;
    for (int number = 1; !input.atEnd(); ++number) {
        const QString line = QString::fromUtf8(input.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';')) {
            continue;
        }
        const QString key = line.section('=', 0, 0).trimmed();
        // Everything after the first '=' belongs to the value, so an address keeps the '=' signs
        // of its query.
        const QString value = line.section('=', 1).trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            // After "[web]", the line "news_url = x" is stored as "web/news_url". The prefix holds
            // until the next section line.
            prefix = line.sliced(1, line.size() - 2).trimmed() + '/';
        } else if (key.isEmpty() || !line.contains('=')) {
            complain(QString("line %1 is not of the form key = value; ignoring it").arg(number));
        } else if (isAddressKey(key) && !value.isEmpty() && !isWebAddress(value)) {
            complain(key + " is not an http or https address; using the default");
        } else if (!value.isEmpty()) {
            // A repeated key takes its last value, while an empty value leaves the key as it was.
            m_values.insert(prefix + key, value);
        }
    }
}

QMap<QString, QString> Settings::section(const QString& name) const {
    QMap<QString, QString> values;
    for (auto entry = m_values.begin(); entry != m_values.end(); ++entry) {
        // The slash keeps section "web" from also matching keys of "website".
        if (entry.key().startsWith(name + '/')) {
            values.insert(entry.key().sliced(name.size() + 1), entry.value());
        }
    }
    return values;
}

} // namespace kivo
