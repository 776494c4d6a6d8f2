#pragma once

namespace kivo {

class RandoShitAppStateEntity;

// `GameManager::randoShit`, which the first call of a run reads. It tells the player of any trouble with the file.
RandoShitAppStateEntity& deviceState();

// Writes it at once, for a change that cannot wait until a career is saved. A failure is only logged.
void saveDeviceState();

} // namespace kivo
