#pragma once

#include "engagement/checkpoints/rewards.h"

#include <QString>

namespace kivo {

// The career that is in play when a request is sent, if any. It may have been left by the time the reply comes.
class AskingCareer {
public:
    AskingCareer();

    // Whether a message about its request would now appear over a different career.
    bool hasGivenWayToAnother() const;

    // Pays at once if it is still in play. Otherwise the device keeps the reward until `collectRewardsOwed`.
    void reward(const ServiceReward& reward, double popUpDelay) const;

    // Pays the career in play what came for it while it was away.
    static void collectRewardsOwed();

private:
    QString m_id;
};

} // namespace kivo
