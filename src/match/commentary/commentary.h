#pragma once

#include "match/inning/ball.h"

namespace kivo {

class FieldSetup;

// Picks the line for one delivery. A line names a fielder only where the field has one.
class Commentary {
public:
    Commentary(const FieldSetup& field, bool isLeftHandedBatsman);

    std::string_view getShotPlayedDescription(int runs) const;
    std::string_view getExtrasDescription(ExtrasRuns kind) const;
    std::string_view getWicketTakenDescription(WicketReason reason) const;

private:
    // One bit for each named position that is filled.
    std::uint32_t m_fielders = 0;
};

} // namespace kivo
