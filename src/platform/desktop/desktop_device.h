#pragma once

#include "platform/device/device.h"

namespace kivo {

class DataFolder;

// The device's services as a desktop has them. A service address given here holds over that of "settings.ini".
Device makeDesktopDevice(const DataFolder& folder, const std::function<DateTime()>& clock, const QString& serviceUrl);

} // namespace kivo
