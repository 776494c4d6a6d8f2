/*
 * Starts the program with a VantrellAppConfig as its edition and returns launch's exit status.
 */
#include "app/launch.h"
#include "core/edition/vantrell_app_config.h"

int main(int argc, char** argv) {
    return kivo::launch(argc, argv, std::make_shared<kivo::VantrellAppConfig>());
}
