#pragma once

namespace kivo {

class SaveGameCheckpoint {
public:
    // The career has changed since it was last saved; the next visit to the main menu saves it.
    static inline bool yesPleaseSave = false;
};

} // namespace kivo
