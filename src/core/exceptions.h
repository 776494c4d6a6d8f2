#pragma once

#include <stdexcept>

namespace kivo {

// A branch that must not be reached was reached.
class KivoShouldNotBeHereException : public std::logic_error {
public:
    KivoShouldNotBeHereException() : std::logic_error("KivoShouldNotBeHereException") {}
};

// A choice over a closed set met a value that it does not handle.
class UnexpectedSwitchCaseException : public std::logic_error {
public:
    UnexpectedSwitchCaseException() : std::logic_error("UnexpectedSwitchCaseException") {}
};

} // namespace kivo
