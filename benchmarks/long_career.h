#pragma once

#include "playtest/playtest.h"

namespace kivo {

struct Scene;

// The window in which the game opens on a large display. Everything in it is scaled, which makes drawing dearer.
inline constexpr QSize LARGEST_FIRST_WINDOW(430, 860);

// The save file of a career of twenty seasons, which is played at the first call. No game may be running then.
QString longCareerSave();

// The game at its start screen, with a copy of that save.
struct LongCareer {
    explicit LongCareer(const QString& saveFile = longCareerSave());

    void continueToMainMenu();

    QTemporaryDir folder;
    Playtest game;
};

void giveEveryScreenItsInputs();
// Leaves the career as that screen expects to find it.
void prepareFor(const Scene& scene);

} // namespace kivo
