#pragma once

namespace kivo {

// Makes a career on the spot, so that a developer or a test can open any screen directly.
void installDebugCareer();

} // namespace kivo
