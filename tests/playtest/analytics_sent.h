#pragma once

#include "playtest/running_game.h"

#include <QFile>

namespace kivo {

// Waits for the events that are on their way, and gives the lines of the analytics file.
inline QString analyticsSentBy(RunningGame& game) {
    game.wait(3.1);
    QFile file(game.dataFolder() + "/analytics.jsonl");
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace kivo
