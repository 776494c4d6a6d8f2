#pragma once

#include <string>

namespace kivo {

struct Country;

class PlayerNameGenerator {
public:
    // A given name and a surname that fit the country.
    static std::string getRandomName(const Country& country);
    static std::string getRandomSikhName();
};

} // namespace kivo
