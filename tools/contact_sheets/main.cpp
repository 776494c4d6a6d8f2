// Draws all the artwork, through the game's own picture loader, into a few PNG files to look over.

#include "subjects.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    using namespace kivo;

    // An option such as --help is not taken for a folder.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: contact-sheets DIR\n";
        return argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") ? 0 : 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    const std::pair<QString, Sheet> sheets[] = {
        {"crests.png", pictureSheet("^team_logos/")},
        {"pictures.png", pictureSheet("^(?!team_logos/|avatar/)")},
        {"avatar_parts.png", avatarPartSheet()},
        {"avatars.png", randomAvatarSheet()},
        {"maps.png", mapSheet()},
    };
    for (const auto& [name, sheet] : sheets) {
        if (!folder.mkpath(".") || !sheet.draw().save(folder.filePath(name))) {
            std::cerr << "Cannot write " << folder.filePath(name).toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
