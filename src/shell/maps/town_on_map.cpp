/*
 * Finds a town's pin in the JSON file of its country's map, and returns an empty result when that
 * file cannot be opened.
 */
#include "shell/maps/town_on_map.h"

#include "core/world/location.h"
#include "platform/text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace kivo {
namespace {

QString mapNameOf(const Country& country) {
    if (country == Country::ENGLAND || country == Country::IRELAND || country == Country::SCOTLAND) {
        return "uk_ireland";
    }
    // "New Zealand" becomes "new_zealand".
    return qs(country.name).toLower().replace(' ', '_');
}

} // namespace

TownOnMap TownOnMap::of(const Location& location) {
    const QString name = mapNameOf(location.country);
    QFile places(":/assets/maps/" + name + ".json");
    if (!places.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString town = qs(location.town);
    // A town that is not listed yields an undefined value, which reads as 0, 0: the top left
    // corner.
    const QJsonValue place = QJsonDocument::fromJson(places.readAll())[town];
    return {.map = "maps/" + name, .town = town, .pin = {place[0].toDouble(), place[1].toDouble()}};
}

} // namespace kivo
