#include "personnel/ui/choices.h"

#include "frame/ui/capp.h"
#include "tables/locm.h"
#include "tables/organisation.h"
#include "tables/sal.h"

namespace brv {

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
    Choices choices = {{"", 0}};
    for (const District& district : capp.db().select<District>(orderBy("den")))
        choices.push_back({district.den, district.cod});
    return choices;
}

Choices roleChoices()
{
    Choices choices = {{"", 0}};
    for (const Roluri& role : capp.db().select<Roluri>(orderBy("den")))
        choices.push_back({role.den, role.cod});
    return choices;
}

int firstCode(const Choices& choices)
{
    return choices.empty() ? 0 : choices.front().code.toInt();
}

} // namespace brv
