#pragma once

namespace kivo {

// How many user matches a slighted player stays unhappy for.
inline constexpr int MATCHES_OF_UNHAPPINESS = 3;

} // namespace kivo
