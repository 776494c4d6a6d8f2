#pragma once

#include <memory>

namespace kivo {

class AppConfig;

// Tells Qt the edition's name and the version.
void nameApplication(const AppConfig& edition);

// Reads the command line and runs the edition in a window until that is closed. Returns the exit status.
int launch(int argc, char** argv, const std::shared_ptr<const AppConfig>& edition);

} // namespace kivo
