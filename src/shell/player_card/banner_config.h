#pragma once

#include "foundation/action.h"
#include "platform/engine/fields.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace kivo {

class Player;
class PlayerAttribute;

// One status chip of a player's card: its title, its colour, and what a tap on it does.
struct BannerConfig {
    Q_GADGET
    QML_ANONYMOUS
    KIVO_FIELD(QString, title);
    KIVO_FIELD(QColor, color);

    Action onClickCallback;

    Q_INVOKABLE void click() const;

    static BannerConfig forAttribute(const PlayerAttribute& attribute);
    static BannerConfig forUnhappiness(int durationLeft);
    static BannerConfig forUnavailability(int duration);
    // A tap offers to heal him.
    static BannerConfig forInjury(const std::shared_ptr<Player>& player);

    // The state of one of the user's own players, then anyone's traits, the negative ones first.
    static std::vector<BannerConfig> getConfigsToInitialise(const std::shared_ptr<Player>& player);
    static std::vector<BannerConfig> getPlayerUniqueConfigs(const std::shared_ptr<Player>& player);

    bool operator==(const BannerConfig& other) const { return title == other.title && color == other.color; }
};

// Asks for the coins, heals the player and refreshes the screen.
void offerToHeal(const std::shared_ptr<Player>& player, const Action& onHealed = {});

} // namespace kivo
