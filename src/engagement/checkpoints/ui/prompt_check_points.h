#pragma once

#include "engagement/checkpoints/ui/check_point.h"

namespace kivo {

// Asks for stars after the device's first match.
class HavingFunCheckPoint : public ICheckPoint {
public:
    bool isEligible() override;
    void performCheckpoint() override;
};

// Once a season, asks a player who gave four or five stars for a store rating.
class RateUsCheckpoint : public ICheckPoint {
public:
    bool isEligible() override;
    void performCheckpoint() override;
};

// Now and then, brings a dilemma of the club or of a player.
class RandomEventCheckPoint : public ICheckPoint {
public:
    bool isEligible() override;
    void performCheckpoint() override;
};

// Once a career, offers money for feedback.
class RequestFeedbackCheckPoint : public ICheckPoint {
public:
    bool isEligible() override;
    void performCheckpoint() override;
};

// Once a day, by the trusted clock, offers coins and a spin.
class DailyRewardCheckpoint : public ICheckPoint {
public:
    bool isEligible() override;
    void performCheckpoint() override;
};

// Once a season, points to the investments screen.
class LowOnCashCheckPoint : public ICheckPoint {
public:
    bool isEligible() override;
    void performCheckpoint() override;
};

// The coach's one warning to a new player who spends fast.
class EyeOnCashCheckPoint : public ICheckPoint {
public:
    bool isEligible() override;
    void performCheckpoint() override;
};

} // namespace kivo
