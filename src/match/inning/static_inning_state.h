#pragma once

#include <memory>

namespace kivo {

class Batter;
class FieldSetup;

// Who is at which end, and the field set against each. Only one innings is in play at a time: this describes
// the one created last.
class StaticInningState {
public:
    static inline std::shared_ptr<Batter> onStrike;
    static inline std::shared_ptr<Batter> offStrike;
    static inline std::shared_ptr<FieldSetup> onStrikeField;
    static inline std::shared_ptr<FieldSetup> offStrikeField;

    // A field belongs to its batter, so the fields change ends too.
    static void switchBatsmen();
};

} // namespace kivo
