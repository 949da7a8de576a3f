#include "personnel/groups.h"

#include "frame/codes.h"
#include "tables/arhiva.h"
#include "tables/organisation.h"

#include <set>

namespace brv {
namespace {

// A removed group lives on in contracts and archived months, which must not fall under a new one.
int nextCode(const Reader& db, const Table& groups, std::string_view fieldOfContract)
{
    std::set<int> held;
    for (const Table* contracts : {&Sal::table(), &Arhiva1::table()})
        for (const int code : codesIn(db, *contracts, fieldOfContract, Query().withDeleted()))
            held.insert(code);
    int code = db.largest(groups, "cod").toInt() + 1;
    while (held.contains(code))
        ++code;
    return code;
}

} // namespace

int nextDistrictCode(const Reader& db)
{
    return nextCode(db, District::table(), "co_platit");
}

int nextRoleCode(const Reader& db)
{
    return nextCode(db, Roluri::table(), "rol");
}

} // namespace brv
