/*
 * Shows a scorecard one innings at a time. On start it sets what belongs to the whole match, then
 * loads the first innings; QML calls loadInnings again to switch. Each batter or bowler becomes a
 * ScorecardLine whose figures are already text.
 */
#include "matchday/scorecard/scorecard_scene.h"

#include "core/player/player.h"
#include "core/team/team.h"
#include "match/scorecard/scorecard.h"
#include "match/scorecard/scorecard_text.h"
#include "shell/navigation/scene_inputs.h"

namespace kivo {
namespace {

QVariant scorecardLineOf(const Batter& batter) {
    // Leaves runs and balls blank for a batter who has not batted, which tells him from one who
    // made 0.
    const auto ifHeBatted = [&](int number) { return batter.hasNotBatted() ? QString() : QString::number(number); };
    return QVariant::fromValue(ScorecardLine{
        .name = qs(batter.getDisplayName()),
        .wicketReason = batter.wicketTaken ? qs(batter.wicketTaken->generateReasonString()) : "Not Out",
        .isNotOut = !batter.wicketTaken,
        .figures = {ifHeBatted(batter.runsScored), ifHeBatted(batter.ballsFaced), QString::number(batter.fours),
                    QString::number(batter.sixes), qs(scorecard_text::strikeRate(batter))}});
}

QVariant scorecardLineOf(const Bowler& bowler) {
    return QVariant::fromValue(
        ScorecardLine{.name = qs(bowler.player->name()),
                      .figures = {qs(bowler.getOversBowledString()), QString::number(bowler.getRunsConceded()),
                                  QString::number(bowler.getWicketsTaken()), qs(scorecard_text::economy(bowler))}});
}

} // namespace

void ScorecardScene::onClickBack() {
    // A copy, so the action outlives any change it makes to the scene inputs while it runs.
    if (const Action leadOn = sceneInputs().scorecard.onBackButtonPress) {
        leadOn();
    } else {
        Scene::unloadActiveScene();
    }
}

QString ScorecardScene::getBackButtonText() const {
    return qs(sceneInputs().scorecard.backButtonTitle);
}

void ScorecardScene::loadInnings(bool isSecond) {
    const Scorecard& scorecard = *sceneInputs().scorecard.scorecardToLoad;
    const Inning& inning = isSecond ? scorecard.latestInning() : *scorecard.firstInning;
    showsSecondInnings = isSecond;
    battingSummary =
        qs(inning.battingTeam->name + " " + scorecard_text::score(inning) + " " + inning.getOversReadable());
    batters.clear();
    for (const auto& batter : inning.battingEleven.batters) {
        // Lists those who are out and the two at the crease: with 3 wickets down, the first five.
        // At 10 wickets the limit is 12, and the length of the eleven ends the list instead.
        if (batters.size() < inning.wickets + 2) {
            batters.append(scorecardLineOf(*batter));
        }
    }
    bowlers.clear();
    for (const Bowler& bowler : inning.bowlingEleven.bowlers) {
        // A bowler who has not bowled gets no line.
        if (!bowler.overs.empty()) {
            bowlers.append(scorecardLineOf(bowler));
        }
    }
    yetToBat = qs(scorecard_text::yetToBat(inning));
    fallOfWickets = qs(scorecard_text::fallOfWickets(inning));
    extrasText = qs(scorecard_text::extras(inning));
    // Sent once, after all the fields are set, so that QML does not read a mixture of two innings.
    emit changed();
}

void ScorecardScene::onStart() {
    const Scorecard& scorecard = *sceneInputs().scorecard.scorecardToLoad;
    // The same condition by which onClickBack chooses between leading on and closing the scene.
    leadsOn = sceneInputs().scorecard.onBackButtonPress != nullptr;
    result = MatchResult::of(scorecard);
    summary = {result.summary};
    if (scorecard.MOTM) {
        summary.append(qs("Man of the match: " + scorecard.MOTM->name()));
    }
    // Must come last: its changed() also announces the result and summary set above.
    loadInnings(false);
}

} // namespace kivo
