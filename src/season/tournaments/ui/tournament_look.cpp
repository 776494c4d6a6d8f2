#include "season/tournaments/ui/tournament_look.h"

#include "platform/text.h"
#include "season/tournaments/tournament_config.h"
#include "shell/theme/theme.h"
#include "shell/ticker/countdown.h"

namespace kivo {

TournamentLook TournamentLook::of(const TournamentConfig& config) {
    return {qs(config.name), toQColor(config.color), qs(config.description), qs(config.trophySprite)};
}

QString tournamentCountdown(const QString& verb, std::chrono::seconds left) {
    const auto days = std::chrono::floor<std::chrono::days>(left).count();
    return QString("%1 in %2d %3").arg(verb, QString::number(days), countdownText(left));
}

} // namespace kivo
