/*
 * Holds one host for the whole process without owning it, so the installer must keep it alive.
 */
#include "core/host.h"

#include <stdexcept>

namespace kivo {
namespace {

Host* installedHost = nullptr;

} // namespace

Host& Host::get() {
    if (installedHost == nullptr) {
        throw std::logic_error("No host is installed");
    }
    return *installedHost;
}

// Installing null makes get() throw again.
void Host::install(Host* host) {
    installedHost = host;
}

} // namespace kivo
