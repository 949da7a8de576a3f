#include "support/company.h"

#include "app/ordinary_company.h"
#include "inputs/medical/certificates.h"
#include "tables/catalogue.h"
#include "tables/medical.h"
#include "tables/nomenclatures.h"

namespace brv::test {

Company::Company()
{
    office.open(installation.path);
    openOrdinaryCompany(office, {2025, 3});
}

void Company::listItsActivity()
{
    store(Caenl{.cod = "6201", .proc2 = 0.187_n, .proc3 = 0.150_n});
}

void Company::workIn(Month month)
{
    moveTo(office, month);
}

Sal Company::hire(const Number& wage, const std::function<void(Sal&)>& adjust)
{
    Sal row = ordinaryContract(db().largest(Sal::table(), "coda", Query().withDeleted()).toInt() + 1);
    row.retrib = wage;
    row.oel = office.zilel * 8;
    if (adjust)
        adjust(row);
    return store(row);
}

Sal Company::contract(int coda) const
{
    return db().first<Sal>(where("coda = ?", coda).withDeleted()).value();
}

void Company::workPartTime(Sal& row, int hours) const
{
    row.norma = false;
    row.tcimp1 = hours;
    row.oel = office.zilel * hours;
}

Arhiva1 Company::keepInArchive(const Sal& contract, Month month, const std::function<void(Arhiva1&)>& adjust)
{
    Arhiva1 row{contract, month.year, month.month};
    row.rowid = 0;
    if (adjust)
        adjust(row);
    return store(row);
}

void Company::fallIllForTwelveDays(Sal contract)
{
    const Number base = 6 * contract.retrib;
    Concmed certificate = medical::addCertificate(office, contract.coda,
                                                  {{}, base, 127, medical::medie(base, 127, office.month)});
    certificate.serie = "CCMAB";
    certificate.numar = cat(1000000 + contract.coda);
    certificate.cod_urg1 = "999";
    certificate.data3 = certificate.data + 11;
    medical::settlementFor(office, certificate).endChanged(certificate);
    medical::totalsOf({store(certificate)}, medical::CodeTable::Tipcm).writeInto(contract);
    contract.oel -= 8 * (contract.zcmfp + contract.zcmcas + contract.zcm);
    store(contract);
}

Number leftOwed(const std::vector<Notec>& lines)
{
    const auto owed = [](const std::string& account) { return int(account == "421" || account == "423"); };
    Number balance;
    for (const Notec& line : lines)
        balance += line.suma * (owed(line.credit) - owed(line.debit));
    return balance;
}

std::string everyCompanyRow(const Reader& db)
{
    std::string rows;
    for (const Table* table : schemaOf(Home::Company).tables)
        for (const Record& row : db.select(*table, Query().withDeleted())) {
            rows += table->name;
            for (const Field& field : table->fields)
                rows += cat("|", row.get(field.name).text());
            rows += "\n";
        }
    return rows;
}

std::string refusalOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
    return {};
}

testing::AssertionResult has(const std::string& text, const std::string& piece)
{
    if (contains(text, piece))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << piece << "\" is not in:\n" << text;
}

} // namespace brv::test
