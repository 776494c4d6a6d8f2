#pragma once

#include "foundation/date_time.h"

#include <QJsonObject>
#include <QVariantMap>

#include <optional>

namespace kivo {

// The scores submitted on this machine, kept in one file and given in the web service's own forms.
class LocalLeaderboards {
public:
    enum class Table { ALL_TIME, THIS_WEEK };

    explicit LocalLeaderboards(QString file) : m_file(std::move(file)) {}

    // A JSON array of entries, the best first.
    QString topScores(Table table, DateTime now) const;
    // "<rank> <number of players>", or nothing when the score cannot be kept.
    std::optional<QString> submit(const QVariantMap& form, Table table, DateTime now);

private:
    QJsonObject entriesById() const;
    QList<QJsonObject> ranking(Table table, DateTime now) const;

    QString m_file;
};

} // namespace kivo
