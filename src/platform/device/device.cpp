/*
 * Keeps the installed device's pointer without owning it; `get` needs an earlier `install`.
 */
#include "platform/device/device.h"

namespace kivo {
namespace {

Device* installedDevice = nullptr;

} // namespace

Device& Device::get() {
    return *installedDevice;
}

void Device::install(Device* device) {
    installedDevice = device;
}

} // namespace kivo
