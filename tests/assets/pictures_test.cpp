/*
 * Draws the pictures that the game's tables name and checks that something shows. One test gathers
 * the paths from coaches, flags, teams, roles, pitches, sponsors, trophies, legends and avatar
 * parts; the other sets each town's pin against the map of its country. Both judge a picture by
 * whether it has a pixel that is not fully transparent.
 */
#include "club/sponsors/sponsor.h"
#include "core/player/player_role.h"
#include "core/team/team.h"
#include "core/world/coach.h"
#include "core/world/location.h"
#include "core/world/team_name.h"
#include "generation/avatars/custom_avatar_generator.h"
#include "generation/legends/legendary_team.h"
#include "match/conditions/pitch_conditions.h"
#include "platform/pictures/picture_loader.h"
#include "season/tournaments/tournament_config.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace kivo {
namespace {

// The area is first cut down to the picture, so pixels outside it are not read. A picture that
// failed to load is null and has an empty rectangle, which gives false.
bool hasInk(const QImage& picture, QRect area) {
    area &= picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

// A set, so that a picture shared by several entries is drawn and reported once.
std::set<std::string> pathsOfTheTables() {
    std::set<std::string> paths;
    const auto add = [&](const auto& table, auto path) {
        for (const auto& entry : table) {
            // Lets the path be given as a data member, a member function or a lambda alike.
            paths.emplace(std::invoke(path, entry));
        }
    };
    std::vector<Coach> coaches = Coach::getAllCoaches();
    // Named one by one, so they are checked whether or not the list above has them; a repeated
    // path drops out in the set.
    coaches.insert(coaches.end(),
                   {Coach::LEGACY_REPUTATION_COACH, Coach::LEGACY_CASH_COACH, Coach::LEGACY_COINS_COACH});
    add(coaches, &Coach::spriteName);
    add(coaches, &Coach::bonusSpriteName);
    add(Country::getAllCountries(), &Country::getFlagSprite);
    add(TeamName::getAllTeamNames(), &TeamName::spriteName);
    add(PlayerRole::getAllPlayerRoles(), &PlayerRole::spriteName);
    add(PitchConditions::getAllPitchConditions(), &PitchConditions::spriteName);
    add(SponsorInfo::sponsorInfos, &SponsorInfo::spritePath);
    add(std::array{TournamentKind::DAILY, TournamentKind::WEEKEND},
        [](TournamentKind kind) { return TournamentConfig::of(kind).trophySprite; });

    using L = LegendaryTeam;
    add(std::array{L::Australia2015ODIWorldCupLegends, L::Australia2021Legends, L::England2019ODIWorldCupLegends,
                   L::England2022Legends, L::India2002NatwestLegends, L::India2007Legends,
                   L::India2011ODIWorldCupLegends, L::SouthAfrica438Legends},
        [](const LegendaryTeam& side) { return side.generateNewPlayingTeam()->spriteName; });

    using G = CustomAvatarGenerator;
    for (const auto& parts : {G::eligibleGlasses, G::eligibleHairs, G::eligibleBeards, G::eligibleStashes,
                              G::eligibleLashes, G::eligibleMouths, G::eligibleNoses, G::eligibleHeadgear}) {
        // The parts are themselves the paths.
        add(parts, std::identity());
    }
    return paths;
}

TEST(Pictures, EveryPathOfTheTablesDrawsSomething) {
    for (const std::string& path : pathsOfTheTables()) {
        const QImage picture = loadPicture(QString::fromStdString(path), {64, 64});
        EXPECT_TRUE(hasInk(picture, picture.rect())) << path;
    }
}

TEST(Pictures, EveryTownHasAPinOnTheLandOfItsMap) {
    for (const Location& location : Location::getAllLocations()) {
        SCOPED_TRACE(location.getTownAndCountryString());
        const Country& country = location.country;
        const bool onSharedMap =
            country == Country::ENGLAND || country == Country::IRELAND || country == Country::SCOTLAND;
        // Three countries share one map. For the others the name is turned into a file name, so
        // "South Africa" would give south_africa.
        const QString map = onSharedMap ? "uk_ireland" : QString::fromUtf8(country.name).toLower().replace(' ', '_');

        QFile places(":/assets/maps/" + map + ".json");
        ASSERT_TRUE(places.open(QIODevice::ReadOnly));
        // A town that is not in the file gives an empty array, which the size check below reports.
        const QJsonArray pin = QJsonDocument::fromJson(places.readAll())[QString::fromUtf8(location.town)].toArray();
        ASSERT_EQ(pin.size(), 2);

        constexpr int SIDE = 200;
        // The pin is stored as fractions of the map's sides, so 0.25 and 0.5 become the point 50,
        // 100.
        const QPoint tip = (QPointF(pin[0].toDouble(), pin[1].toDouble()) * SIDE).toPoint();
        // Looks at the four pixels that meet at the tip: for 50, 100 these are columns 49 and 50
        // of rows 99 and 100. One with ink is enough, so a town right on the coast passes.
        EXPECT_TRUE(hasInk(loadPicture("maps/" + map, {SIDE, SIDE}), QRect(tip - QPoint(1, 1), QSize(2, 2))));
    }
}

} // namespace
} // namespace kivo
