/*
 * Holds what both team-building screens share: logo, club name, currency and the start of the
 * career. Choices gather in m_career, and the handlers call the virtual updateUX to refresh what
 * depends on them. The club name follows city and logo until the player edits it. Next hands a
 * copy of the career to a task run behind an overlay, which then leads to the divisions screen.
 */
#include "shell/new_game/team_builder_scene.h"

#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "platform/engine/per_run.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/full_screen_overlay.h"

namespace kivo {
namespace {

struct RememberedClubName {
    QString teamNameTemp;
    // Once the player has typed a name, it no longer follows the city and the logo.
    bool hasEdited = false;
};

// Taken by value so the coroutine owns its copy and does not depend on the scene after suspending.
Task<> createTeams(NewCareer career) {
    // The message is drawn first.
    co_await nextFrame();
    career.begin();
}

} // namespace

void TeamBuilderScene::onStart() {
    for (const TeamName& name : TeamName::getAllTeamNames()) {
        logos.append(qs(name.spriteName));
    }
    for (const CurrencyType& currency : CurrencyType::getCurrencyTypes()) {
        currencyOptions.append(qs(currency.name) + " - " + qs(currency.symbol()));
    }
    clubName = perRun<RememberedClubName>().teamNameTemp;
    // The default club name uses the logo's postfix, so a logo is set before a derived class calls
    // updateUX.
    m_career.logo = TeamName::getAllTeamNames().front();
}

void TeamBuilderScene::onNewLogoSelected(int index) {
    m_career.logo = TeamName::getAllTeamNames().at(index);
    logoIndex = index;
    updateUX();
}

void TeamBuilderScene::onTeamNameChanged(const QString& name) {
    clubName = name;
    // Must precede updateUX, which would otherwise overwrite the typed name. Once true it stays
    // true, even if the default is typed again.
    perRun<RememberedClubName>().hasEdited |= name != defaultClubName();
    KivoAnalytics::logEvent(LogKeys::EVENT_TEAM_NAME_ENTERED);
    updateUX();
}

void TeamBuilderScene::onCurrencyChanged(int index) {
    currencyIndex = index;
    emit changed();
}

void TeamBuilderScene::onClickBack() {
    // Drops both the name and the edited flag, so the next visit starts from the default.
    perRun<RememberedClubName>() = {};
    Scene::unloadActiveScene();
}

void TeamBuilderScene::onClickNext() {
    perRun<RememberedClubName>().teamNameTemp = clubName;
    m_career.clubName = clubName.toStdString();
    m_career.currency = CurrencyType::getCurrencyTypes().at(currencyIndex);
    FullScreenOverlay::load("Creating Teams...", createTeams(m_career), Navigation::loadShowDivisonsStartSeason);
}

void TeamBuilderScene::updateUX() {
    if (!perRun<RememberedClubName>().hasEdited) {
        clubName = defaultClubName();
    }
    homeTown = qs(m_career.city.getTownAndCountryString());
    homeFlag = qs(m_career.city.country.getFlagSprite());
    emit changed();
}

void TeamBuilderScene::selectCurrencyOfHomeCountry() {
    const auto currencies = CurrencyType::getCurrencyTypes();
    // A currency missing from the list gives an index equal to the list's size, on which at() in
    // onClickNext throws.
    currencyIndex =
        static_cast<int>(std::ranges::find(currencies, m_career.city.country.currencyType) - currencies.begin());
}

QString TeamBuilderScene::defaultClubName() const {
    return qs(m_career.city.teamPrefix) + " " + qs(m_career.logo.postfix);
}

} // namespace kivo
