#pragma once

#include "platform/device/services.h"

namespace kivo {

// Tells the web service who invited this device's player.
class InviteFriendsManager {
public:
    // Asks the store for its install-referrer report, once a run.
    static void hookInReferrerAPI();

private:
    static void logReferrerInfo(const InstallReferrer::Report& report);
    // At most once on a device, even if the request fails.
    static void logReferral(const QString& referrer);
};

} // namespace kivo
