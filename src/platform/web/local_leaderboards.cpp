/*
 * Keeps one entry per id in a JSON file and ranks the entries by reputation. Both public methods
 * go through ranking(), which reads the file anew, so nothing is cached between calls and a
 * submitted score must be on disk before its rank can be found.
 */
#include "platform/web/local_leaderboards.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace kivo {
namespace {

// Weeks begin on Monday; 1970 began on a Thursday.
int weekOf(DateTime time) {
    using namespace std::chrono;
    // Adding three days moves the week boundary from Thursday to Monday: Sunday 4 January 1970 is
    // day 3, and 6 / 7 gives week 0; Monday is day 4, and 7 / 7 gives week 1.
    return static_cast<int>(floor<weeks>(time + days(3)).time_since_epoch().count());
}

} // namespace

QString LocalLeaderboards::topScores(Table table, DateTime now) const {
    QJsonArray entries;
    for (QJsonObject entry : ranking(table, now)) {
        // The week serves the filter in ranking() and is not part of the answer.
        entry.remove("week");
        entries.append(entry);
    }
    return QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

std::optional<QString> LocalLeaderboards::submit(const QVariantMap& form, Table table, DateTime now) {
    const QString id = form["id"].toString();
    QJsonObject entries = entriesById();
    // A new score replaces the earlier one of the same id, even when it is lower.
    entries[id] = QJsonObject{{"id", id},
                              {"team_name", form["team_name"].toString()},
                              {"player_name", form["player_name"].toString()},
                              {"reputation", form["reputation"].toInt()},
                              {"week", weekOf(now)}};
    // QSaveFile replaces the old file only on commit, so a failed write leaves the earlier scores
    // intact.
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(entries).toJson()) < 0 || !file.commit()) {
        return std::nullopt;
    }
    const QList<QJsonObject> ranked = ranking(table, now);
    // The entry was just stored with the current week, so it passes the filter of either table.
    const auto own = std::ranges::find(ranked, id, [](const QJsonObject& entry) { return entry["id"].toString(); });
    return QString("%1 %2").arg(own - ranked.begin() + 1).arg(ranked.size());
}

QJsonObject LocalLeaderboards::entriesById() const {
    QFile file(m_file);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QList<QJsonObject> LocalLeaderboards::ranking(Table table, DateTime now) const {
    QList<QJsonObject> ranked;
    for (const auto& value : entriesById()) {
        const QJsonObject entry = value.toObject();
        if (table == Table::ALL_TIME || entry["week"].toInt() == weekOf(now)) {
            ranked.append(entry);
        }
    }
    // Equal reputations keep the order in which the JSON object lists them.
    std::stable_sort(ranked.begin(), ranked.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a["reputation"].toInt() > b["reputation"].toInt();
    });
    return ranked;
}

} // namespace kivo
