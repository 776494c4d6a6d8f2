#pragma once

#include <stdexcept>

namespace kivo {

// A file is not a sound archive, or an object graph could not be read back if it were written.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kivo
