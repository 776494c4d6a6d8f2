#pragma once

#include <QMap>
#include <QString>

namespace kivo {

// The publisher's values, from "settings.ini". Keys of a section read "section/key".
// Whatever cannot be understood is logged and left out, so that its default holds.
class Settings {
public:
    explicit Settings(const QString& file);

    // Empty when the key is not set.
    QString value(const QString& key) const { return m_values.value(key); }
    QMap<QString, QString> section(const QString& name) const;

private:
    QMap<QString, QString> m_values;
};

} // namespace kivo
