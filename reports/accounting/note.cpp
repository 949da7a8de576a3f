#include "reports/accounting/note.h"

#include "frame/printing.h"
#include "reports/accounting/amounts.h"
#include "tables/calendar.h"
#include "tables/months.h"

#include <algorithm>

namespace brv::accounting {
namespace {

Contset settingsOf(Line line, const std::vector<Contset>& settings)
{
    // The employer pays the death aid out of the pension contribution that it owes.
    const int code = line == DeathAid ? EmployerPension : line;
    const auto found = std::ranges::find(settings, code, &Contset::cod);
    Contset chosen = found == settings.end() ? Contset() : *found;
    chosen.cod = line;
    if (line == DeathAid)
        chosen.expl = "Ajutor deces";
    return chosen;
}

} // namespace

ExclusiveUse holdNotes(const Office& office)
{
    return {office.companyFolder(), "note", "Notele sunt folosite de alt utilizator !"};
}

Note::Note(Office& office, Month month)
    : number(std::max(office.notasal, 1)), date(month.last()), office(office), month(month),
      book(bookOf<Notec>(month.year))
{
    read();
    if (!lines.empty()) {
        number = lines.front().numar;
        date = lines.front().data;
    }
    if (lines.empty() || isInNewBooks())
        calcul();
}

void Note::read()
{
    lines = book.select(office.db(), isInNewBooks() ? inMonth(month).orderBy("cod") : inMonth(month));
}

void Note::calcul()
{
    Transaction tx(office.db());
    const Amounts amounts = amountsOf(tx, office, month);
    const std::vector<Contset> settings = bookOf<Contset>(month.year).select(tx);
    const auto add = [&](const Contset& line, const Number& amount) {
        const Notec row = {month.month, month.year,  number,    date,  line.cod,
                           line.debit,  line.credit, line.expl, amount};
        tx.insert(book.table, &row);
    };

    tx.remove(book.table, inMonth(month));
    for (const Contset& line : settings)
        if (amounts.standing.contains(line.cod))
            add(line, amounts.standing.at(line.cod));
    for (const auto& [line, amount] : amounts.occasional)
        add(settingsOf(line, settings), amount);
    // The setting is the number of the next note, so that the months follow one another.
    const bool takesNumber = number >= office.notasal;
    if (takesNumber)
        tx.set<Soc>({{"nc", number + 1}}, where("cod = ?", office.soc));
    tx.commit();
    if (takesNumber)
        office.notasal = number + 1;
    read();
}

void Note::storeLine(int place) const
{
    book.save(office.db(), lines.at(place));
}

void Note::copyToJournal() const
{
    if (!isInNewBooks())
        return;
    Transaction tx(office.db());
    tx.remove<Notec>(inMonth(month));
    tx.insert(book.select(tx, inMonth(month).where("suma <> 0").orderBy("cod")));
    tx.commit();
}

Report Note::report() const
{
    Report report{"notac", lines.empty() ? Figures() : Figures(lines.front())};
    // The user prints what the window shows, also when the number or date was typed after the last
    // computation stored its lines.
    report.values.set("numar", number).set("data", date).set("perioada", monthText(office.db(), month));
    report.rows = reportRows(lines);
    report.first = report.last = month;
    return report;
}

} // namespace brv::accounting
