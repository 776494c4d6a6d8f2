/*
 * Turns a finished match into the report the user reads before moving on. On start it takes the
 * scorecard from the scene inputs and derives the result, the items of money with their total, and
 * a list of news that also draws on the training slots. Leaving the report leads to the end of the
 * season or to the main menu, as the current season decides.
 */
#include "matchday/report/attribute_growth_scene.h"

#include "club/finances/match_day_finances.h"
#include "club/training/training.h"
#include "core/career/game.h"
#include "core/career/version_manager.h"
#include "core/player/player.h"
#include "engagement/services/rewarded_ad_fetcher.h"
#include "match/controller/match_controller.h"
#include "platform/engine/list_model.h"
#include "season/seasons/season.h"
#include "shell/navigation/navigation.h"
#include "shell/player_card/player_news.h"
#include "shell/theme/theme.h"

#include <array>

namespace kivo {
namespace {

// Runs are looked at first, so a player with neither gets "0 Wickets Taken". 45 runs and no wicket
// give "45 Runs Scored", and 45 with 2 wickets give "45 Runs / 2 Wickets".
QString featOf(int runs, int wickets) {
    if (runs == 0) {
        return QString("%1 Wickets Taken").arg(wickets);
    }
    return wickets == 0 ? QString("%1 Runs Scored").arg(runs) : QString("%1 Runs / %2 Wickets").arg(runs).arg(wickets);
}

// The news keeps a fixed order: the award, the injuries, then the training gains. It may be empty.
std::vector<PlayerNews> newsAfter(const Scorecard& scorecard, const Training& training) {
    // In the order of `TrainedSkill`.
    constexpr std::array SKILLS{"consistency", "aggression", "economy", "incisiveness"};
    std::vector<PlayerNews> news;
    // There is no entry when nobody got the award or when it went to the other team.
    if (const auto& best = scorecard.MOTM; best && best->isUserTeamPlayer()) {
        news.push_back({.title = "Man of the Match",
                        .glyph = "star",
                        .color = toQColor(KivoColor::STAR_GOLD),
                        .card = PlayerCard::of(best),
                        .value = featOf(scorecard.getRunsScoredBy(*best), scorecard.getWicketsTakenBy(*best))});
    }
    for (const auto& player : scorecard.playersInjured) {
        news.push_back({.title = qs(player->injuryStatus.injury),
                        .glyph = "healing",
                        .color = toQColor(KivoColor::LIGHT_RED),
                        .card = PlayerCard::of(player),
                        .value = qs(player->injuryStatus.getInjuryStatus())});
    }
    for (const auto& slot : training.playersBeingTrained) {
        // A slot may be empty, and one without a gain gives no entry. The slot's trainingIndex
        // picks the label, so 1 reads "aggression"; at() throws on an index beyond the four names.
        if (slot && slot->trainingGainFromLastSession > 0) {
            news.push_back({.title = "Training gain",
                            .glyph = "trending_up",
                            .color = toQColor(KivoColor::FANCY_SLIDER_GREEN),
                            .card = PlayerCard::of(slot->player),
                            .label = SKILLS.at(static_cast<std::size_t>(slot->trainingIndex)),
                            .value = QString::number(slot->skillValue())});
        }
    }
    return news;
}

} // namespace

void AttributeGrowthScene::onClickBack() {
    if (game().currentSeason()->isEndOfSeason()) {
        Navigation::loadEndSeason();
    } else {
        Navigation::loadMainMenu();
    }
}

void AttributeGrowthScene::onStart() {
    game().versionManager->showAttributesGainUpgradeNotice();
    // The main menu, which comes next, offers an advert.
    RewardedAdFetcher::loadAllAds();
    // Borrowed from the match controller, which must be in the inputs before this scene starts.
    const Scorecard& scorecard = *sceneInputs().attributeGrowth.controller->scorecard;
    result = MatchResult::of(scorecard);
    const MatchDayFinances money = MatchDayFinances::of(scorecard);
    for (const auto& item : money.items) {
        finances.append(QVariant::fromValue(MatchDayFinancesItem{qs(item.label), qs(item.subtext), item.money}));
    }
    total = money.total();
    news = toVariantList(newsAfter(scorecard, *game().training));
}

} // namespace kivo
