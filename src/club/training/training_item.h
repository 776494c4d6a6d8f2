#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kivo {

class Player;

// A training pack: a one-off boost for one player, sold for coins. The kinds are in training_packs.h.
class TrainingItem {
public:
    virtual ~TrainingItem() = default;

    // The pack has been bought.
    bool isUsed = false;

    virtual std::string getPackType() const = 0;
    virtual std::string getTitle() const = 0;
    virtual int getCoinCost() const = 0;
    // Unless a pack says otherwise, the user's whole squad.
    virtual std::vector<std::shared_ptr<Player>> getEligiblePlayers() const;
    // The title is shown as a status banner.
    virtual bool shouldUseBanner() const { return false; }
    virtual void applyToPlayer(Player& player) const = 0;

    // Tells the career that it has been paid for, and takes it off sale.
    void markBought();
};

} // namespace kivo
