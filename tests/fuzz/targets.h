#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

// Every reader of what comes from outside the program, each behind one entry that takes any bytes.
// A reader may refuse its input with an `Error`; anything else it throws, or breaking one of the
// promises checked here, is a fault.
namespace brv::fuzz {

/// A promise of a reader that its input broke.
class Broken : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct Target {
    std::string_view name;
    void (*run)(std::string_view bytes);
};

std::span<const Target> targets();
const Target* target(std::string_view name);

} // namespace brv::fuzz
