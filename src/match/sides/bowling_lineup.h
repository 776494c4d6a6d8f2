#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace kivo {

class Archive;
class Player;

// Who bowls each over. Overs are numbered from 1; an empty slot has nobody planned.
class BowlingLineup {
public:
    static constexpr int NUM_OVERS = 20;
    static constexpr int MAX_OVERS_PER_BOWLER = 4;

    std::vector<std::shared_ptr<Player>> lineup = std::vector<std::shared_ptr<Player>>(NUM_OVERS);

    // Empty for an over that does not exist.
    const std::shared_ptr<Player>& getBowlerForOver(int over) const;
    std::vector<int> getOversForPlayer(const Player& player) const;
    int getNumOversAssignedToBowler(const Player& bowler) const;
    // He has an over to spare and is planned for neither neighbour of this one.
    bool mayBowl(const Player& bowler, int over) const;
    // The first over that he can still be given, once that many have been started.
    int getFirstOpenOver(const Player& bowler, int oversStarted) const {
        return oversStarted + (getBowlerForOver(oversStarted).get() == &bowler ? 2 : 1);
    }

    // Takes him off the overs on either side. The four-over limit is the caller's to keep. No bowler clears the over.
    void setBowlerForOver(int over, std::shared_ptr<Player> bowler);
    void removePlayerFromLineup(const Player& player);
    // Keeps that many overs and empties the rest.
    void clear(int oversToKeep);

    // Shares the empty slots among the five best bowlers. An empty plan is always completed; a begun one may not be.
    void assignDefaultBowlingLineup(const std::vector<std::shared_ptr<Player>>& players);
    // The same for a match that nobody watches: a begun plan that this eleven cannot complete is started afresh.
    void completeFor(const std::vector<std::shared_ptr<Player>>& eleven);

    static constexpr std::string_view SAVED_NAME = "BowlingLineup";
    void savedFields(Archive& archive);

private:
    std::shared_ptr<Player> getBowler(const std::vector<std::shared_ptr<Player>>& candidates, int over) const;
};

} // namespace kivo
