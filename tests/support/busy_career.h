#pragma once

namespace kivo {

// Puts every feature of the current career to use, so that a save of it holds something of each.
void useEveryFeature();

} // namespace kivo
