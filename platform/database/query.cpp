#include "platform/database/query.h"

namespace brv {
namespace {

template <typename Member, typename T>
Query with(Query query, Member Query::*member, T value)
{
    query.*member = value;
    return query;
}

} // namespace

Query Query::narrowed(const char* condition, std::initializer_list<Value> values) const
{
    Query query = *this;
    query.conditions.emplace_back(condition);
    query.parameters.insert(query.parameters.end(), values);
    return query;
}

Query Query::is(std::string_view field, Value value) const
{
    Query query = *this;
    query.equalities.emplace_back(field, std::move(value));
    return query;
}

Query Query::orderBy(std::string_view fields) const
{
    return with(*this, &Query::order, fields);
}

Query Query::only(std::string_view fields) const
{
    return with(*this, &Query::columns, fields);
}

Query Query::withDeleted() const
{
    return with(*this, &Query::marks, Marks::All);
}

Query Query::onlyDeleted() const
{
    return with(*this, &Query::marks, Marks::Deleted);
}

Query orderBy(std::string_view fields)
{
    return Query().orderBy(fields);
}

} // namespace brv
