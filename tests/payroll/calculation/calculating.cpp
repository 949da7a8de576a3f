/*
 * Runs the payroll calculation on cases written as short texts and compares the resulting archive
 * row with the wanted values. check() builds a case from untouched copies of the settings,
 * workplace and company, hires one contract, calculates twice and then clears the tables for the
 * next case.
 */
#include "calculating.h"

#include "tables/locm.h"
#include "tables/months.h"

namespace brv::test {
namespace {

// Splits "retrib=4200 oel=168" into (retrib, 4200) and (oel, 168). A value can therefore contain
// neither a space nor an equals sign.
std::vector<std::pair<std::string, std::string>> assignments(const std::string& list)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& item : split(list, ' ')) {
        const Texts sides = split(item, '=');
        pairs.emplace_back(sides.at(0), sides.at(1));
    }
    return pairs;
}

template <TableRow R>
void assign(R& row, const std::string& name, const std::string& text)
{
    // The field's kind decides how the text is parsed, so numbers, dates and flags share one
    // notation.
    const Field& field = R::table().field(name);
    field.set(&row, Value::parse(text, field.kind).value());
}

} // namespace

bool Calculating::calculate(Selection selection)
{
    return faCalcule(office, user, selection, declare);
}

std::vector<Record> Calculating::rowsOf(const Table& table, const Query& query) const
{
    return db().select(table, query.withDeleted().orderBy("coda"));
}

Arhiva1 Calculating::archived(int coda) const
{
    return db().first<Arhiva1>(inMonth(office.month).is("coda", coda).withDeleted()).value();
}

void Calculating::check(const std::vector<Case>& cases)
{
    const Settings ordinarySettings = office;
    const Locm ordinaryWorkplace = db().first<Locm>().value();
    const Firma ordinaryFirma = office.firma();

    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        workIn(one.month);
        Settings& settings = office;
        // Assigned through a Settings reference, so the rest of office, such as the month set by
        // workIn, is kept.
        settings = ordinarySettings;
        Locm workplace = ordinaryWorkplace;
        Firma firma = ordinaryFirma;
        hire(0, [&](Sal& row) {
            for (const auto& [name, text] : assignments(one.given)) {
                const std::string member = split(name, '.').back();
                if (name.starts_with("capp."))
                    EXPECT_TRUE(settings.set(member, Number::parse(text).value())) << name;
                else if (name.starts_with("locm."))
                    assign(workplace, member, text);
                else if (name.starts_with("firma."))
                    assign(firma, member, text);
                else
                    assign(row, name, text);
            }
        });
        // Stored even when the case names no such field, which overwrites the previous case's
        // values.
        store(workplace);
        store(firma);

        calculate();
        const Record row(archived(1));
        for (const auto& [name, text] : assignments(one.wanted))
            EXPECT_EQ(row.get(name).number(), Number::parse(text).value()) << name;
        // Runs on top of the first run's stored results, so a result fed back into its own input
        // would show.
        calculate();
        EXPECT_TRUE(Record(archived(1)) == row) << "a second run changed the row";

        Transaction tx(db());
        // With the contracts gone, the next hire is number 1 again, as archived(1) expects.
        tx.erase<Sal>({});
        tx.erase<Arhiva1>({});
        tx.commit();
    }
}

} // namespace brv::test
