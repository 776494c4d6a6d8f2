#pragma once

#include <memory>

namespace kivo {

class Player;
class Scorecard;
class Season;
class TrainingItem;

// Reacts to the events of a career. Every hook does nothing unless it is overridden.
class GameStateProcessor {
public:
    virtual ~GameStateProcessor() = default;

    virtual void onBeforeFirstSeason() {}
    virtual void onStartSeason(Season& /*season*/) {}
    virtual void onEndSeason(Season& /*season*/) {}
    virtual void onUserMatchStart() {}
    virtual void onAnyMatchEnd(const Scorecard& /*scorecard*/) {}
    virtual void onUserMatchEnd(Scorecard& /*scorecard*/) {}
    virtual void onMarketPlayerBought() {}
    virtual void onTrainingPackBought(const TrainingItem& /*item*/) {}
    virtual void onContractRenewed(const std::shared_ptr<Player>& /*player*/) {}
    virtual void onPlayerReleased(const std::shared_ptr<Player>& /*player*/) {}
    virtual void onStadiumUpgraded() {}
    virtual void onTrainingFacilityUpgraded() {}
};

} // namespace kivo
