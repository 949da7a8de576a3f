#pragma once

#include <stdexcept>
#include <string>

namespace brv {

/// Something went wrong that the code did not expect. The text is Romanian: the user may see it,
/// together with the place where it arose.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text, const char* method = __builtin_FUNCTION(),
                   int line = __builtin_LINE())
        : std::runtime_error(text), method(method), line(line)
    {
    }

    const char* method;
    int line;
};

/// An operation stops for a reason that the user can understand and mend. Throwing it rolls the
/// transaction back; the text is then shown as it stands.
class Refusal : public Error {
public:
    enum Severity { Stop = 16, Warning = 48 };

    explicit Refusal(const std::string& text, Severity severity = Stop) : Error(text), severity(severity) {}

    Severity severity;
};

} // namespace brv
