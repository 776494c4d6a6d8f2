/*
 * Logs the message of an exception that cut an action short.
 */
#include "foundation/guarded.h"

#include "foundation/log.h"

#include <string>

namespace kivo {

void logUncaught(const std::exception& error) {
    logging::error(std::string("Uncaught exception: ") + error.what());
}

} // namespace kivo
