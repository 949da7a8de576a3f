#include "frame/codes.h"

#include <algorithm>

namespace brv {

int firstFree(std::vector<int> taken)
{
    std::ranges::sort(taken);
    int candidate = 1;
    for (const int code : taken)
        candidate += code == candidate;
    return candidate;
}

int genCod(const Reader& db, const Table& table, std::string_view field)
{
    return firstFree(codesIn(db, table, field, Query().withDeleted()));
}

std::vector<int> codesIn(const Reader& db, const Table& table, std::string_view field, const Query& query)
{
    std::vector<int> codes;
    for (const std::vector<Value>& row : db.distinct(table, field, query))
        codes.push_back(row.front().toInt());
    return codes;
}

} // namespace brv
