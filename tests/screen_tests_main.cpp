/*
 * Starts Qt before the tests and holds what startQt returns until they have run.
 */
#include "playtest/running_game.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const auto qt = kivo::RunningGame::startQt(argc, argv);
    return RUN_ALL_TESTS();
}
