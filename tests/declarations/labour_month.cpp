/*
 * Sets up the activity codes a declaration needs and writes archive rows from short texts, so that
 * a test names just the fields it cares about.
 */
#include "declarations/labour_month.h"

#include "app/ordinary_company.h"
#include "tables/calendar.h"
#include "tables/nomenclatures.h"

namespace brv::test {

LabourMonth::LabourMonth()
{
    Transaction tx(db());
    tx.set<Firma>({{"caen", "7222"}});
    tx.remove<Caen>(Query());
    tx.remove<Caenl>(Query());
    tx.insert(Caen{.cod = "7222", .tarif = 1, .tarif2 = 1});
    tx.insert(Caenl{.cod = "6201", .proc = 0.4_n, .proc2 = 0.15_n});
    tx.commit();
}

// The full month comes first, 22 days giving 176 hours, and the given fields then override it one
// by one; changing imp_ca does not recalculate oel. Blanks separate the entries, so a value cannot
// contain one.
Arhiva1 LabourMonth::archive(Month month, const std::string& fields)
{
    Arhiva1 row;
    static_cast<Sal&>(row) = ordinaryContract(db().count<Arhiva1>() + 1);
    row.an = month.year;
    row.luna = month.month;
    row.imp_ca = Calendar(db()).zileLucru(month);
    row.fdsancas = 8;
    row.oel = row.imp_ca * 8;
    for (const std::string& entry : split(fields, ' ')) {
        const Texts parts = split(entry, '=');
        const Field& field = Arhiva1::table().field(parts[0]);
        field.set(&row, Value::parse(parts[1], field.kind).value());
    }
    return store(row);
}

std::string figures(const Record& row, const std::string& fields)
{
    Texts values;
    for (const std::string& field : split(fields, ' '))
        values.push_back(row.get(field).text());
    return join(values, " ");
}

} // namespace brv::test
