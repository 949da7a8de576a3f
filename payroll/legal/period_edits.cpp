#include "payroll/legal/period_edits.h"

#include "payroll/legal/brackets.h"
#include "platform/text.h"

namespace brv {
namespace {

void expectMonthText(const std::string& text)
{
    if (text.size() != 6 || !isDigits(text) || text[0] == '0' || text.substr(4) < "01" ||
        text.substr(4) > "12")
        throw Refusal("Perioada se scrie AAAALL !");
}

// Periods that begin in the same month follow each other in the order of their making.
std::optional<Record> periodBefore(const Reader& db, const Table& table, const Value& start, RowId key)
{
    return db.first(table,
                    where("(datamin, rowid) < (?, ?)", start, key).orderBy("datamin desc, rowid desc"));
}

void endPeriodBefore(Transaction& tx, const Table& table, const Value& start, RowId key)
{
    if (const auto before = periodBefore(tx, table, start, key))
        tx.set(table, {{"datamax", start}}, where("rowid = ?", before->key()));
}

template <typename Period>
RowId addPeriod(Transaction& tx, Month from, Period period)
{
    period.datamin = cat(from.yyyymm());
    if (const auto next = tx.first<Period>(where("datamin > ?", period.datamin).orderBy("datamin")))
        period.datamax = next->datamin;
    const RowId key = tx.insert(period);
    endPeriodBefore(tx, Period::table(), period.datamin, key);
    return key;
}

} // namespace

RowId addRatesPeriod(Transaction& tx, Month from)
{
    // No window edits these two, so they go on as they were.
    const Difproc before =
        tx.first<Difproc>(where("datamin <= ?", cat(from.yyyymm())).orderBy("datamin desc, rowid desc"))
            .value_or(Difproc());
    return addPeriod(tx, from, Difproc{.chelt = before.chelt, .cotaimp = before.cotaimp});
}

RowId addCoefficientsPeriod(Transaction& tx, Month from)
{
    return addPeriod(tx, from, Coefded());
}

RowId addTaxPeriod(Transaction& tx, Month from, int brackets)
{
    const Impded period{.cod = tx.largest(Impded::table(), "cod").toInt() + 1, .pozitii = brackets};
    resizeBrackets(tx, period);
    return addPeriod(tx, from, period);
}

void storePeriodField(Transaction& tx, const Record& period, std::string_view field)
{
    const Table& table = period.table();
    const Value value = period.get(field);
    if (field == "datamin" || (field == "datamax" && !value.empty()))
        expectMonthText(value.text());
    tx.update(table, period.data(), field);

    if (field == "datamin" && tx.exists(table, where("rowid < ?", period.key())))
        endPeriodBefore(tx, table, value, period.key());
    if (field == "pozitii")
        resizeBrackets(tx, period.as<Impded>());
}

bool hasCompanyRates(const Difproc& period)
{
    return period.datamin >= "2005";
}

} // namespace brv
