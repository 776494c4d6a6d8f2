#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kivo {

class Archive;
class Player;

enum class WicketReason { CAUGHT, BOWLED, LBW, RUN_OUT };

// One dismissal.
struct Wicket {
    WicketReason reason = WicketReason::CAUGHT;
    std::shared_ptr<Player> batsman;
    // Empty for a run out.
    std::shared_ptr<Player> bowlerInvolved;
    // The catcher, or the fielder of a run out.
    std::shared_ptr<Player> otherPlayerInvolved;

    // The dismissal as the scorecard prints it.
    std::string generateReasonString() const;

    static constexpr std::string_view SAVED_NAME = "Wicket";
    void savedFields(Archive& archive);
};

} // namespace kivo
