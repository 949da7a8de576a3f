#include "reports/health/co_insured.h"

#include "tables/arhiva.h"
#include "tables/months.h"

namespace brv::health_house {

std::map<int, std::vector<Sal2>> coInsuredIn(const Reader& db, Month month)
{
    constexpr int child = 2;
    std::map<std::pair<int, int>, Sal2> persons;
    for (const Sal2& person : db.select<Sal2>(orderBy("deleted").withDeleted()))
        persons.emplace(std::pair(person.coda, person.codp), person);

    std::map<int, std::vector<Sal2>> byContract;
    for (const Arhiva2& row :
         db.select<Arhiva2>(inMonth(month).where("asig AND fel <> ?", child).orderBy("codp")))
        if (const auto person = persons.find({row.coda, row.codp}); person != persons.end())
            byContract[row.coda].push_back(person->second);
    return byContract;
}

} // namespace brv::health_house
