#include "personnel/ui/choices.h"

#include "frame/ui/capp.h"
#include "tables/locm.h"
#include "tables/organisation.h"
#include "tables/sal.h"

namespace brv {
namespace {

/// None at all, then the rows of a small table of names by name.
template <TableRow R>
Choices noneThenByName()
{
    Choices choices = {{"", 0}};
    for (const R& row : capp.db().select<R>(orderBy("den")))
        choices.push_back({row.den, row.cod});
    return choices;
}

} // namespace

Choices workplaceChoices()
{
    Choices choices;
    for (const Locm& workplace : capp.db().select<Locm>(orderBy("denloc")))
        choices.push_back({workplace.denloc, workplace.locm});
    return choices;
}

Choices employeeChoices()
{
    Choices choices;
    capp.db().forEach<Sal>(orderBy("nume, prenume").only("coda, nume, prenume"), [&](const Sal& contract) {
        choices.push_back({fullName(contract), contract.coda});
    });
    return choices;
}

Choices districtChoices()
{
    return noneThenByName<District>();
}

Choices roleChoices()
{
    return noneThenByName<Roluri>();
}

int firstCode(const Choices& choices)
{
    return choices.empty() ? 0 : choices.front().code.toInt();
}

} // namespace brv
