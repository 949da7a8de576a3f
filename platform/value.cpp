#include "platform/value.h"

#include "platform/text.h"

#include <ostream>

namespace brv {

std::optional<Value> Value::parse(std::string_view text, Kind kind)
{
    switch (kind) {
    case Kind::Text: return Value(text);
    case Kind::Int:
    case Kind::Num: return trim(text).empty() ? Number() : Number::parse(text);
    case Kind::Date: {
        // A stored or delivered date keeps to the years that a typed one may have, so that what
        // `text()` writes of it reads back.
        const Date iso = Date::fromIso(text);
        if (iso.empty())
            return Date::parse(text);
        return iso.year() < 1000 ? std::nullopt : std::optional<Value>(iso);
    }
    case Kind::Flag: break;
    }
    const std::string word = lower(trim(text));
    if (word == "t" || word == "true" || word == "1" || word == "da")
        return true;
    if (word == "f" || word == "false" || word == "0" || word == "nu" || word.empty())
        return false;
    return std::nullopt;
}

std::string Value::text() const
{
    switch (what) {
    case Kind::Text: return letters;
    case Kind::Date: return day.text();
    case Kind::Flag: return amount ? "Da" : "Nu";
    default: return amount.text(places);
    }
}

std::ostream& operator<<(std::ostream& out, const Value& value)
{
    return out << value.text();
}

} // namespace brv
