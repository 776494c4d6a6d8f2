/*
 * Gathers the game's pictures into sheets: plain files chosen by a pattern, avatar parts, random
 * avatars and maps with their places. Files are found in the built-in resources and drawn with the
 * game's picture loader. Each function picks its cell size and number of columns, draws every
 * picture at that size and returns the filled sheet, which is painted only when its caller asks.
 */
#include "subjects.h"

#include "core/world/kivo_color.h"
#include "generation/avatars/custom_avatar_generator.h"
#include "platform/pictures/picture_loader.h"
#include "shell/player_card/avatar_look.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

namespace kivo {
namespace {

QStringList picturePaths() {
    const QDir art(":/assets/art");
    QStringList paths;
    for (QDirIterator files(art.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // The loader is given paths below the art folder without the ending, and the patterns are
        // matched against the same form.
        paths.append(art.relativeFilePath(files.next()).remove(".svg"));
    }
    // A directory iterator promises no order, so sorting keeps the sheets the same from run to
    // run.
    paths.sort();
    return paths;
}

QImage drawAvatar(const CustomAvatar& avatar, KivoColor jersey, QSize size) {
    const AvatarLook look = AvatarLook::of(avatar, jersey);
    // The layers are joined with + in the order neck, jersey, head, and only the jersey is tinted
    // here.
    return loadPictureStack(look.neck + '+' + tintedLayer("avatar/jersey", look.jerseyColor) + '+' + look.head, size);
}

QImage drawMap(const QFileInfo& placesFile, QSize size) {
    QFile file(placesFile.filePath());
    file.open(QIODevice::ReadOnly);
    const QJsonObject places = QJsonDocument::fromJson(file.readAll()).object();
    const QImage pin = loadPicture("maps/pin", {16, 16});

    QImage map = loadPicture("maps/" + placesFile.baseName(), size);
    QPainter painter(&map);
    painter.setPen(Qt::white);
    painter.setFont(QFont("Lato", 8));
    for (const QString& place : places.keys()) {
        // A place is stored as fractions of the map's width and height, so it fits any size. On a
        // map of 560 by 560, 0.5 and 0.25 give the point (280, 140).
        const QJsonArray fractions = places[place].toArray();
        const QPointF tip(fractions[0].toDouble() * map.width(), fractions[1].toDouble() * map.height());
        // The point of the pin is the middle of its lower edge. A pin of 16 by 16 for (280, 140)
        // is therefore drawn from (272, 124).
        painter.drawImage(tip - QPointF(pin.width() / 2.0, pin.height()), pin);
        painter.drawText(tip + QPointF(6, 0), place);
    }
    return map;
}

} // namespace

Sheet pictureSheet(const QString& pathPattern) {
    Sheet sheet(160, 11);
    for (const QString& path : picturePaths().filter(QRegularExpression(pathPattern))) {
        sheet.add(path, loadPicture(path, sheet.cellSize()));
    }
    return sheet;
}

Sheet avatarPartSheet() {
    using Parts = CustomAvatarGenerator;
    // Pairs each field of the avatar with the list of its choices, so that one loop can go through
    // all kinds of parts.
    const std::pair<std::string_view CustomAvatar::*, const std::vector<std::string>&> groups[] = {
        {&CustomAvatar::hair, Parts::eligibleHairs},      {&CustomAvatar::beard, Parts::eligibleBeards},
        {&CustomAvatar::stash, Parts::eligibleStashes},   {&CustomAvatar::lashes, Parts::eligibleLashes},
        {&CustomAvatar::mouth, Parts::eligibleMouths},    {&CustomAvatar::nose, Parts::eligibleNoses},
        {&CustomAvatar::glasses, Parts::eligibleGlasses}, {&CustomAvatar::headgear, Parts::eligibleHeadgear},
    };
    // The face that every part is shown on. Its fields are views into the lists of choices, which
    // have to outlive it; hair, beard and the other parts not set here keep their defaults.
    CustomAvatar plain;
    plain.lashes = Parts::eligibleLashes.front();
    plain.mouth = Parts::eligibleMouths.front();
    plain.nose = Parts::eligibleNoses.front();
    plain.skinColor = KivoColor::SKIN_BROWN_1;
    plain.hairColor = KivoColor::HAIR_DARKEST_BROWN;

    Sheet sheet(140, 14);
    for (const auto& [part, paths] : groups) {
        for (const std::string& path : paths) {
            // A fresh copy for each picture, so that only one part differs from the plain face.
            CustomAvatar avatar = plain;
            avatar.*part = path;
            // The caption is what follows the last slash of the path.
            sheet.add(QString::fromStdString(path).section('/', -1),
                      drawAvatar(avatar, KivoColor::PLAYER_TEAM_START_COLOR, sheet.cellSize()));
        }
    }
    return sheet;
}

Sheet randomAvatarSheet() {
    const std::vector<KivoColor> skinTones = KivoColor::getAllSkinTones();
    // One column for each skin tone. As the tones are the inner loop, each row shows a single hair
    // colour.
    Sheet sheet(140, static_cast<int>(skinTones.size()));
    for (const KivoColor hairColor : KivoColor::getAllHairColors()) {
        for (const KivoColor skinTone : skinTones) {
            CustomAvatar avatar = CustomAvatarGenerator::generateNewAvatar();
            // The generated colours are overwritten to fit the row and the column; the parts and
            // the jersey stay random.
            avatar.hairColor = hairColor;
            avatar.skinColor = skinTone;
            sheet.add({}, drawAvatar(avatar, KivoColor::getRandomTeamColor(), sheet.cellSize()));
        }
    }
    return sheet;
}

Sheet mapSheet() {
    Sheet sheet(560, 4);
    // Sorted by name, so the maps keep their places on the sheet.
    for (const QFileInfo& placesFile : QDir(":/assets/maps").entryInfoList(QDir::Files, QDir::Name)) {
        sheet.add(placesFile.baseName(), drawMap(placesFile, sheet.cellSize()));
    }
    return sheet;
}

} // namespace kivo
