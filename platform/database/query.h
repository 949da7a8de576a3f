#pragma once

#include "platform/value.h"

#include <string>
#include <vector>

namespace brv {

/// SQL that stands in the source. Text made while the program runs does not convert to it, so
/// outside values can reach a statement only as bound parameters.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// Which rows, in what order. Without an order they come as they were inserted.
///
/// A field with decimals is stored scaled, so compare it with `is`, which knows the scale. An empty
/// date is NULL. `contains(field, ?)` searches without regard to case; % and _ are ordinary letters.
struct Query {
    /// A further condition, with one value for each "?".
    template <typename... Values>
    Query where(Sql condition, const Values&... values) const
    {
        return narrowed(condition.text, {Value(values)...});
    }
    /// A further condition: the field has that value.
    Query is(std::string_view field, Value value) const;
    /// "nume, prenume" or "an desc, luna desc". Texts follow the Romanian alphabet; ties keep their order.
    Query orderBy(std::string_view fields) const;
    /// Reads only these fields and leaves the others blank. Such a row must not be stored whole.
    Query only(std::string_view fields) const;
    Query withDeleted() const;
    Query onlyDeleted() const;

    enum class Marks { Live, All, Deleted };

    std::vector<std::string> conditions;
    std::vector<Value> parameters;
    std::vector<std::pair<std::string, Value>> equalities;
    std::string order;
    std::string columns;
    Marks marks = Marks::Live;

private:
    Query narrowed(const char* condition, std::initializer_list<Value> values) const;
};

template <typename... Values>
Query where(Sql condition, const Values&... values)
{
    return Query().where(condition, values...);
}

Query orderBy(std::string_view fields);

} // namespace brv
