#include "tables/months.h"

#include "tables/arhiva.h"

namespace brv {

Query inMonth(Month month)
{
    return where("an = ? AND luna = ?", month.year, month.month);
}

Query inMonths(Month first, Month last)
{
    return where("(an, luna) BETWEEN (?, ?) AND (?, ?)", first.year, first.month, last.year, last.month);
}

// From month to month along the index: years of archive cost one lookup a month.
std::vector<Month> archivedMonths(const Reader& db, const Query& rows)
{
    std::vector<Month> months;
    Month last;
    while (const auto next = db.first<Arhiva1>(rows.where("(an, luna) >= (?, ?)", last.year, last.month + 1)
                                                   .only("an, luna")
                                                   .orderBy("an, luna"))) {
        last = next->month();
        if (last.month > 0)
            months.push_back(last);
    }
    return months;
}

bool isClosed(const Reader& db, int company, Month month)
{
    return db.exists<Valid>(where("firma = ? AND ln = ?", company, month.ln()));
}

void expectOpen(const Reader& db, int company, Month month, MonthClosed::Writer writer)
{
    if (isClosed(db, company, month))
        throw MonthClosed(writer);
}

} // namespace brv
