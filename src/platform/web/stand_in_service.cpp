/*
 * Serves requests with its own URL scheme from local files and fixed answers, and hands the rest
 * to the wrapped client. send() turns the form into a map, answer() picks the response by path,
 * and an empty optional becomes a protocol error. One clock supplies the timestamp, the date
 * header and the week of the leaderboards, so they agree.
 */
#include "platform/web/stand_in_service.h"

#include "foundation/jobs/frame_clock.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace kivo {
namespace {

QString httpDate(DateTime time) {
    const auto moment = QDateTime::fromSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
    // The C locale keeps the day and month names English in whatever language the game runs:
    // second 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
    return QLocale::c().toString(moment, "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}

} // namespace

StandInService::StandInService(const QString& dataFolder, std::function<DateTime()> clock,
                               std::unique_ptr<HttpClient> others)
    : m_clock(std::move(clock)),
      m_others(std::move(others)),
      m_leaderboards(dataFolder + "/leaderboards.json"),
      m_messages(dataFolder + "/messages.jsonl") {}

Task<HttpReply> StandInService::send(HttpRequest request) {
    if (request.url.scheme() != QUrl(URL).scheme()) {
        co_return co_await m_others->send(std::move(request));
    }
    co_await nextFrame();
    QVariantMap form;
    for (const auto& [name, value] : request.form.value_or(Form())) {
        // If a field name occurs twice, the last value wins.
        form.insert(name, value);
    }
    const std::optional<QString> body = answer(request.url.path(), form);
    HttpReply reply;
    reply.result = body ? HttpResult::SUCCESS : HttpResult::PROTOCOL_ERROR;
    reply.body = body.value_or(QString());
    // The date is set for failed requests too.
    reply.dateHeader = httpDate(m_clock());
    co_return reply;
}

std::optional<QString> StandInService::answer(const QString& path, const QVariantMap& form) {
    using Table = LocalLeaderboards::Table;
    if (path == "/timestamp/") {
        return QString::number(m_clock().time_since_epoch().count());
    }
    if (path == "/feedback/" || path == "/logging/") {
        // Compact JSON has no raw line breaks, so a message takes exactly one line, as CappedFile
        // expects.
        const bool isKept = m_messages.appendLine(QJsonDocument::fromVariant(form).toJson(QJsonDocument::Compact));
        return isKept ? std::optional<QString>("OK") : std::nullopt;
    }
    if (path == "/promo/") {
        return "INVALID";
    }
    if (path == "/get_num_referred/") {
        return "0";
    }
    if (path == "/submit_referral/") {
        return "OK";
    }
    if (path == "/get_top_scores_v2/" || path == "/get_top_scores_last_week_v2/") {
        // Both score branches choose the table by the word "week" in the path, so a new path
        // containing it would get THIS_WEEK.
        return m_leaderboards.topScores(path.contains("week") ? Table::THIS_WEEK : Table::ALL_TIME, m_clock());
    }
    if (path == "/submit_score_v2/" || path == "/submit_score_this_week_v2/") {
        return m_leaderboards.submit(form, path.contains("week") ? Table::THIS_WEEK : Table::ALL_TIME, m_clock());
    }
    // An unknown path reaches the caller as PROTOCOL_ERROR.
    return std::nullopt;
}

} // namespace kivo
