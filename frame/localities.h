#pragma once

#include <string>

namespace brv {

/// What the picker `alegesiruta` answers.
struct ChosenLocality {
    /// The SIRUTA code, right-aligned in six characters.
    std::string siruta;
    std::string nume;
};

} // namespace brv
