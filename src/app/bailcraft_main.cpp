/*
 * Starts the game with ManagerApp as its edition.
 */
#include "app/launch.h"
#include "core/edition/manager_app.h"

int main(int argc, char** argv) {
    return kivo::launch(argc, argv, std::make_shared<kivo::ManagerApp>());
}
