#include "reports/accounting/books.h"

#include "platform/text.h"

namespace brv::accounting {

void storeChartChoice(Office& office, const ChartChoice& choice)
{
    constexpr int outsideChartBit = 1 << 5;

    Transaction tx(office.db());
    Soc company = office.company();
    company.dirnote = trim(choice.folder);
    company.tip3 = choice.outside ? company.tip3 | outsideChartBit : company.tip3 & ~outsideChartBit;
    tx.update(company, "dirnote, tip3");
    tx.commit();
    office.dirnote = company.dirnote;
    office.noteconta = choice.outside;
}

void storeNoteNumber(Office& office, int number)
{
    Transaction tx(office.db());
    tx.set<Soc>({{"nc", number}}, where("cod = ?", office.soc));
    tx.commit();
    office.notasal = number;
}

} // namespace brv::accounting
