#include "payroll/archive/ui/month_choice.h"

#include "frame/ui/form.h"
#include "payroll/archive/closing.h"
#include "tables/months.h"

#include <algorithm>

namespace brv {

MonthChoice::MonthChoice(Start start, Query rows) : start(start), counted(std::move(rows))
{
    read();
}

void MonthChoice::read()
{
    months = namedMonths(archivedMonths(capp.db(), counted));
    if (!months.empty() && std::ranges::count(months, Value(chosen), &Choice::code) == 0)
        chosen = (start == Oldest ? months.front() : months.back()).code.toInt();
    closed = isClosed(capp.db(), capp.soc, month());
}

Control MonthChoice::control()
{
    return combo("Luna", &chosen, [this] { return months; }).chars(20);
}

Query MonthChoice::rows() const
{
    return counted.is("an", month().year).is("luna", month().month);
}

void MonthChoice::warnIfClosed() const
{
    if (closed)
        user().error(MonthClosed(MonthClosed::ArchiveUpkeep).what());
}

} // namespace brv
