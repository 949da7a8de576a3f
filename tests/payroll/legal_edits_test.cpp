#include "payroll/legal/brackets.h"
#include "payroll/legal/period_edits.h"
#include "support/company.h"
#include "tables/periods.h"

namespace brv::test {
namespace {

struct LegalEdits : Company {
    /// "from-to" of every coefficients period.
    std::string periods() const
    {
        Texts spans;
        for (const Coefded& row : tx.select<Coefded>(where("datamin >= '201601'").orderBy("datamin")))
            spans.push_back(row.datamin + "-" + row.datamax);
        return join(spans, " ");
    }

    Texts brackets(const Impded& period, bool annual = false) const
    {
        Texts lines;
        for (const Impded2& b : bracketsOf(tx, period, annual))
            lines.push_back(cat(b.inf, "-", b.sup, " ", b.baza, " ", b.proc, "% ", b.max));
        return lines;
    }

    void type(Record period, std::string_view field, const Value& value)
    {
        period.set(field, value);
        storePeriodField(tx, period, field);
    }

    void type(const Impded& period, int poz, std::string_view field, const Value& value)
    {
        Impded2 bracket = bracketsOf(tx, period).at(poz - 1);
        Impded2::table().field(field).set(&bracket, value);
        storeBracketField(tx, bracket, field);
    }

    Transaction tx{db()};
};

TEST_F(LegalEdits, ANewPeriodFitsBetweenItsNeighbours)
{
    addCoefficientsPeriod(tx, {2025, 3});
    addCoefficientsPeriod(tx, {2025, 3});
    addCoefficientsPeriod(tx, {2017, 5});
    EXPECT_EQ(periods(), "201601-201705 201705-201801 201801-202503 202503-202503 202503-");

    const RowId added = addRatesPeriod(tx, {2003, 8});
    const Difproc rates = periodOf<Difproc>(tx, {2003, 8});
    EXPECT_EQ(rates.rowid, added);
    EXPECT_EQ(rates.salminim, 0_lei);
    EXPECT_EQ(rates.chelt, 15_n);
    EXPECT_EQ(periodOf<Difproc>(tx, {2025, 3}).cas31, 25_n);
}

TEST_F(LegalEdits, APeriodsStartEndsTheOneBeforeAndMustBeAMonth)
{
    const Record latest(periodOf<Coefded>(tx, {2025, 3}));
    type(latest, "datamin", "201807");
    type(latest, "datamax", "");
    for (const char* wrong : {"", "2018", "201813", "201800", "2018-7", "072018"})
        EXPECT_EQ(refusalOf([&] { type(latest, "datamin", wrong); }), "Perioada se scrie AAAALL !") << wrong;
    EXPECT_NE(refusalOf([&] { type(latest, "datamax", "x"); }), "");
    EXPECT_EQ(periods(), "201601-201807 201807-");
}

TEST_F(LegalEdits, BracketsFollowEachOther)
{
    addTaxPeriod(tx, {2030, 1}, 2);
    const Impded period = periodOf<Impded>(tx, {2030, 1});
    const Texts blank = {"0-0 0.00 0.00% 0.00", "1-1 0.00 0.00% 0.00"};
    EXPECT_EQ(brackets(period), blank);

    type(period, 1, "sup", 100);
    type(period, 1, "proc", 10);
    type(period, 2, "sup", 200);
    type(period, 2, "proc", 20);
    type(period, 2, "sup", 300);
    EXPECT_EQ(brackets(period), Texts({"0-100 0.00 10.00% 10.00", "101-300 10.00 20.00% 29.80"}));
    EXPECT_EQ(brackets(period, true), blank);

    type(Record(period), "pozitii", 4);
    EXPECT_EQ(brackets(period).back(), "302-302 29.80 0.00% 29.80");
    type(Record(period), "pozitii", 1);
    EXPECT_EQ(brackets(period).size() + brackets(period, true).size(), 2U);
    EXPECT_EQ(bracketsOf(tx, periodOf<Impded>(tx, {2029, 12})).front().proc, 10_n);
}

} // namespace
} // namespace brv::test
