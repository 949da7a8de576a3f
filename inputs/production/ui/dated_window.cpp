#include "inputs/production/ui/dated_window.h"

#include "tables/months.h"

namespace brv::production {

DatedWindow::DatedWindow(const Table& table, const char* order, std::string name, const std::string& caption)
    : tavro_form_3pagini(table, orderBy(order), std::move(name), caption),
      order(order), month{.field = "luna", .chosen = capp.month.serial()}, day{.field = "zi"}
{
}

void DatedWindow::storing(Transaction& tx)
{
    if (const Value date = buffer.get("data"); !date.empty())
        expectOpen(tx, capp.soc, date.date().yearMonth());
    deleting(tx);
}

void DatedWindow::deleting(Transaction& tx)
{
    if (!buffer.key())
        return;
    const std::optional<Record> stored =
        tx.first(buffer.table(), where("rowid = ?", buffer.key()).withDeleted());
    if (const Value date = stored ? stored->get("data") : Value(); !date.empty())
        expectOpen(tx, capp.soc, date.date().yearMonth());
}

void DatedWindow::filterBy(std::string caption, std::string field, std::function<Choices()> choices)
{
    if (!choices)
        choices = [this, field] { return valuesIn(buffer.table(), field); };
    criteria.push_back({std::move(caption), std::move(field), std::move(choices)});
}

Control DatedWindow::chooser(Criterion& criterion)
{
    const Source chosen(
        Kind::Text, [&] { return criterion.chosen; }, [&](const Value& code) { criterion.chosen = code; });
    return combo("", chosen, [&] { return criterion.choices; }).named("filtru_" + criterion.field).chars(36);
}

void DatedWindow::pages(Controls entry, std::vector<Column> columns)
{
    std::vector<Controls> lines = {
        {check("Perioada", &byPeriod),
         options("", &byDay, {{"Luna", false}, {"Zi", true}}).horizontal().enabledWhen([this] {
             return byPeriod;
         })},
        {stretch(), column({chooser(month).visibleWhen([this] { return !byDay; }),
                            chooser(day).visibleWhen([this] { return byDay; })})
                        .enabledWhen([this] { return byPeriod; })},
    };
    for (Criterion& criterion : criteria)
        lines.push_back({check(criterion.caption, &criterion.isOn).named("dupa_" + criterion.field),
                         chooser(criterion).enabledWhen([&] { return criterion.isOn; })});
    tavro_form_3pagini::pages(std::move(entry), std::move(columns), {matrix(std::move(lines))});
    filterEntered();
    applyFilter();
}

void DatedWindow::filterEntered()
{
    day.choices = valuesIn(buffer.table(), "data");
    std::vector<Month> months;
    for (const Choice& date : day.choices)
        if (!date.code.empty() && (months.empty() || !months.back().contains(date.code.date())))
            months.push_back(date.code.date().yearMonth());
    month.choices = namedMonths(months);

    month.chosen = offered(month.choices, month.chosen, true);
    day.chosen = offered(day.choices, byDay ? day.chosen : buffer.get("data"), true);
    for (Criterion& criterion : criteria) {
        criterion.choices = criterion.read();
        criterion.chosen = offered(criterion.choices, criterion.chosen);
    }
}

void DatedWindow::applyFilter()
{
    // With no month to choose from there is nothing to hide, and the first rows typed must show.
    inForce = !byPeriod || month.choices.empty() ? Query()
              : byDay                            ? Query().is("data", day.chosen)
                                                 : datedIn(Month::fromSerial(month.chosen.toInt()));
    for (const Criterion& criterion : criteria)
        if (criterion.isOn)
            inForce = inForce.is(criterion.field, criterion.chosen);
    showRows(inForce.orderBy(order));
}

} // namespace brv::production
