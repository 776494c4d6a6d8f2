#pragma once

namespace kivo {

// One step of the pass that runs on every visit to the main menu.
class ICheckPoint {
public:
    virtual ~ICheckPoint() = default;

    // Asked at most once in a list's walk, so it may draw lots or change state.
    virtual bool isEligible() = 0;
    virtual void performCheckpoint() = 0;
    // Whether the pass goes on after this step has been performed.
    virtual bool isStackable() const { return false; }
};

// Saves the career if it has changed, and shows at most one prompt.
void mainMenuVisitRunCheckpoints();

} // namespace kivo
