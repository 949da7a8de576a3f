#include "d112/computation/arithmetic.h"
#include "d112/computation/insured_sections.h"

namespace brv::d112 {
namespace {

AsiguratC wholeIncome(const Contract& row, int rowType)
{
    AsiguratC c;
    c.c_1 = rowType;
    c.c_2 = when(row.abc != 0, row.azl);
    c.c_6 = row.abso;
    c.c_7 = row.sunu;
    c.c_8 = row.absa;
    c.c_9 = row.fdsanimp;
    c.c_10 = c.c_19 = row.abc;
    c.c_11 = row.strei;
    return c;
}

AsiguratC ownIncome(const Entry& entry)
{
    const Contract& row = entry.row;
    AsiguratC c = wholeIncome(row, entry.type);
    c.c_8 -= row.som33;
    c.c_9 -= healthOn(row.som33);
    c.c_19 -= row.som33;
    if (row.som32)
        c.c_8 = c.c_9 = c.c_10 = c.c_11 = c.c_19 = 0;
    return c;
}

AsiguratC supplement(const Contract& row)
{
    AsiguratC c = wholeIncome(row, type::otherIncomeSupplement);
    c.c_8 = c.c_19 = row.som33;
    c.c_9 = healthOn(row.som33);
    c.c_20 = row.zgol;
    return c;
}

AsiguratC technicalUnemployment(const Contract& row)
{
    AsiguratC c;
    c.c_1 = type::technicalUnemployment;
    c.c_21 = c.c_22 = row.som32;
    c.c_23 = pensionOn(row.som32);
    c.c_24 = healthOn(row.som32);
    return c;
}

} // namespace

void addSectionC(Insured& insured, const Person& person)
{
    for (const Entry& entry : person.entries) {
        if (entry.section != Section::C)
            continue;
        insured.c.push_back(ownIncome(entry));
        if (entry.row.som33)
            insured.c.push_back(supplement(entry.row));
        if (entry.row.som32)
            insured.c.push_back(technicalUnemployment(entry.row));
    }
}

} // namespace brv::d112
