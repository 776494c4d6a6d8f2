#pragma once

#include "foundation/jobs/task.h"
#include "platform/device/services.h"

namespace kivo {

// Tells the web service who invited this device's player, and asks it how many friends the career has brought.
class InviteFriendsManager {
public:
    // Asks the store for its install-referrer report, once a run.
    static void hookInReferrerAPI();
    static Task<> getNumFriendsReferred(std::function<void(int friends)> successAction, Action failureAction);

private:
    static void logReferrerInfo(const InstallReferrer::Report& report);
    // At most once on a device, even if the request fails.
    static void logReferral(const QString& referrer);
};

} // namespace kivo
