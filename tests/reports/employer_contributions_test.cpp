#include "app/calculation.h"
#include "app/ordinary_company.h"
#include "d112/archived_month.h"
#include "d112/declaration.h"
#include "declarations/health/sheet.h"
#include "declarations/labour/declaration.h"
#include "frame/company_of_month.h"
#include "reports/accounting/amounts.h"
#include "reports/costs/cost_centres.h"
#include "reports/employer_contributions.h"
#include "reports/leave_fund/figures.h"
#include "reports/lists/contributions_list.h"
#include "support/pages.h"
#include "tables/labour_history.h"
#include "tables/medical.h"
#include "tables/months.h"
#include "tables/nomenclatures.h"
#include "tables/organisation.h"

namespace brv::test {
namespace {

/// What the employer's lists say that he owes, beside what the month's D112 declares.
class EmployerContributionsList : public Company {
protected:
    Number declared(int code) const
    {
        for (const AngajatorA& row : d112::loadEmployerSections(db(), office.month).a)
            if (row.a_codoblig == code)
                return row.a_datorat;
        return 0;
    }

    EmployerContributions listed() const
    {
        return employerContributions(office, office.month, db().select<Arhiva1>(inMonth(office.month)));
    }

    /// The amount of a line of the list printed after the pay sheet of a workplace, 0 for all of them.
    Number printed(const std::string& label, int workplace = 0) const
    {
        ListRequest request{.month = office.month, .locm = workplace, .allWorkplaces = !workplace};
        for (const Figures& line : contributionsList(office, request).rows)
            if (line.find("platitor")->text() == "Contributii ale angajatorului" &&
                line.find("denumire")->text() == label)
                return line.find("suma")->number();
        return 0;
    }
};

// Legea 177/2017 wrote into Codul fiscal art. 146 and 168 that in 2017-08 to 2017-12 the employer owed
// his own pension and health contributions of a labour contract on no less than the minimum wage of the
// days worked; the D112 then raises a part-time employee's income of each working condition, and not a
// censor's or an administrator's. Every month here is worked whole, so the minimum is 1450 lei.
//   2017-07: pension 15.8 % of 950 + 600 + 600 + 2850 = 5000 is 790, 20.8 % of 1000 is 208, 25.8 % of
//            1000 is 258: 1256; health 5.2 % of 7000 is 364.
//   2017-08 and 2017-12: 15.8 % of 1450 + 600 + 600 + 2850 = 5500 is 869, 20.8 % and 25.8 % of 1450 are
//            301.6 and 374.1: 1544.7 gives 1545; health 5.2 % of 1450 * 3 + 600 + 600 + 2850 = 8400 is
//            436.8, 437.
//   2018-01: the employer owes a pension contribution for particular and special conditions alone, and
//            the declaration still takes their incomes at the minimum wage: 4 % and 8 % of 1900 lei are
//            76 and 152; no health.
// The list after the pay sheet, the cost page and the accounting note show the same. No other
// contribution has a minimum base: the unemployment 0.5 % of the employees' 5800 is 29 in the lists as
// in the declaration, and the sick-leave fund and the accidents stay on the pay, 7000 lei less the
// censor's 600, who is insured neither for leave nor, from 2014, against accidents: 0.85 % of 6400 is
// 54.4.
TEST_F(EmployerContributionsList, RaisesTheEmployersBasesAsTheDeclarationDoes)
{
    const struct {
        Month month;
        Number pension, health, particular, special;
    } cases[] = {
        {{2017, 7}, 1256, 364, 0, 0},
        {{2017, 8}, 1545, 437, 0, 0},
        {{2017, 12}, 1545, 437, 0, 0},
        {{2018, 1}, 228, 0, 76, 152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        workIn(c.month);
        const auto partTime = [&](const char* group) {
            return [&, group](Sal& row) {
                row.norma = false, row.tcimp1 = 4, row.oel = office.zilel * 4, row.gr = group;
            };
        };
        hire(950, partTime("3"));
        hire(1000, partTime("2"));
        hire(1000, partTime("1"));
        hire(600, [](Sal& row) { row.cm = "PS", row.asig = true, row.bcenzor = true; });
        hire(600, [](Sal& row) { row.cm = "PS", row.admin = true, row.san = "D", row.asig = false; });
        hire(2850);
        ASSERT_TRUE(calculateMonth(office, user));

        const EmployerContributions owed = listed();
        EXPECT_EQ(owed.pension.amount, c.pension);
        EXPECT_EQ(owed.health.amount, c.health);
        if (c.month < Month{2018, 1}) {
            EXPECT_EQ(declared(411), c.pension);
            EXPECT_EQ(declared(431), c.health);
        } else {
            EXPECT_EQ(declared(481), c.particular);
            EXPECT_EQ(declared(482), c.special);
        }
        EXPECT_EQ(printed("CAS"), c.pension);
        EXPECT_EQ(printed("Sanatate"), c.health);
        showCostPage(office, user, {office.month, CentreKind::Workplace, {1}});
        const ParsedPage costs(user.opened.back());
        EXPECT_EQ(costs.after("Contributie CAS"), cat(c.pension));
        EXPECT_EQ(costs.after("Contributie sanatate"), cat(c.health));
        auto booked = accounting::amountsOf(db(), office, office.month).standing;
        EXPECT_EQ(booked[accounting::EmployerPension], c.pension);
        if (c.month < Month{2018, 1}) {
            EXPECT_EQ(booked[accounting::EmployerHealth], c.health);
            EXPECT_EQ(owed.unemployment.amount, 29);
            EXPECT_EQ(declared(421), 29);
            EXPECT_EQ(owed.sickLeaveFund.base, 6400);
            EXPECT_EQ(owed.sickLeaveFund.amount, 54);
            EXPECT_EQ(declared(439), 54);
            EXPECT_EQ(owed.accidents.base, 6400);
        }

        Transaction tx(db());
        tx.erase<Sal>({});
        tx.commit();
    }
}

// Before 2011 the employer owed his contributions on the wages that the declarations of the time list,
// and nothing on a civil convention, from which only the person's own were withheld. Of 2000 lei of
// wages in 2010-12 he owes CAS 20.8 % = 416, health 5.2 % = 104, the leave fund 0.85 % = 17, the
// unemployment 0.5 % = 10 and the guarantee fund 0.25 % = 5, whatever the convention's 1000 lei; the
// declarations to the labour office and the health house say the same.
TEST_F(EmployerContributionsList, OweNothingOnACivilConventionBefore2011)
{
    const Month month = {2010, 12};
    workIn(month);
    hire(2000);
    hire(1000, [](Sal& row) { row.cm = "PS", row.tipcps = 2, row.san = "N"; });
    ASSERT_TRUE(calculateMonth(office, user));
    labour::salvdate(office, labour::computed(office, labour::declarationAfterPayroll(office, month)));
    health_house::Sheet(office).calculate(user);
    const Decldmt declared = declaredTotalsOf(db(), office.soc, month);
    const struct {
        const char* label;
        int amount;
        Number declared;
    } owed[] = {{"CAS", 416, declared.penstot},
                {"Sanatate", 104, declared.contr_anga},
                {"Concedii si indemnizatii", 17, declared.rest_angaj},
                {"Somaj", 10, declared.somaj5},
                {"Fond de garantare", 5, declared.fondgar}};
    for (const auto& [label, amount, inDeclaration] : owed) {
        EXPECT_EQ(printed(label), amount) << label;
        EXPECT_EQ(inDeclaration, amount) << label;
    }
}

// The declaration raises a person's contracts together: two part-time contracts of 500 and 450 lei,
// each worked the whole of 2017-08, are 950 lei for the 22 days, raised to 1450 once, not twice. 15.8 %
// and 5.2 % of 1450 are 229 and 75; the list of the first contract's workplace owes 79 and 26 on its 500
// lei, and that of the last contract's, whose working conditions the declaration takes, the rest: 15.8 %
// and 5.2 % of 950 are 150 and 49.
TEST_F(EmployerContributionsList, RaisesAPersonsContractsOnceWhereHisLastContractIs)
{
    workIn({2017, 8});
    store(ordinaryWorkplace(2, office.zilel));
    const auto partTime = [&](int workplace) {
        return [&, workplace](Sal& row) {
            row.norma = false, row.tcimp1 = 4, row.oel = office.zilel * 4, row.locm = workplace;
        };
    };
    const Sal first = hire(500, partTime(1));
    hire(450, [&](Sal& row) { partTime(2)(row), row.cnp = first.cnp; });
    ASSERT_TRUE(calculateMonth(office, user));

    EXPECT_EQ(declared(411), 229);
    EXPECT_EQ(declared(431), 75);
    const struct {
        int workplace;
        Number pension, health;
    } lists[] = {{0, 229, 75}, {1, 79, 26}, {2, 150, 49}};
    for (const auto& list : lists) {
        EXPECT_EQ(printed("CAS", list.workplace), list.pension) << list.workplace;
        EXPECT_EQ(printed("Sanatate", list.workplace), list.health) << list.workplace;
    }
}

/// The staff of an archive written by hand, beside the month's D112.
class EmployerLevies : public ArchivedMonth {
protected:
    using ArchivedMonth::declared;

    Number declared(int code)
    {
        for (const AngajatorA& row : d112::loadEmployerSections(db(), office.month).a)
            if (row.a_codoblig == code)
                return row.a_datorat;
        return 0;
    }

    /// The employer's line of the page that follows the pay sheet.
    Number printed(const std::string& label) const
    {
        ListRequest request{.month = office.month, .allWorkplaces = true};
        for (const Figures& line : contributionsList(office, request).rows)
            if (line.find("platitor")->text() == "Contributii ale angajatorului" &&
                line.find("denumire")->text() == label)
                return line.find("suma")->number();
        return 0;
    }

    void hireStaff()
    {
        archive(3000);
        const Arhiva1 ill = archive(1800, [](Arhiva1& row) {
            row.gr = "2", row.azl = 18, row.aol = row.oel = 15 * 8, row.zcmcas = 3;
            row.sumacm10 = 300, row.sumacmcas = 450, row.fondcascm = 350, row.abfg = 2100;
            row.salbrut = 2550;
        });
        store(Concmed{.cod = office.month.ln(),
                      .coda = ill.coda,
                      .luna = office.month.serial(),
                      .tip = 1,
                      .zilelucr = 6,
                      .zilefirma = 3,
                      .zilecas = 3,
                      .procent = 75,
                      .sumafirma = 300,
                      .sumacas = 450});
        archive(800, [](Arhiva1& row) {
            row.cm = "PS", row.asig = true, row.bcenzor = true, row.abfg = row.abso = 0;
        });
        archive(1000, [](Arhiva1& row) { row.cm = "PS", row.tipcps = 2, row.abfg = row.abso = 0; });
    }

    void insureAgainstAccidentsAt2Percent()
    {
        Firma firma = office.firma();
        firma.caennou = "0001";
        store(firma);
        store(Caenl{.cod = "0001", .proc3 = 2});
    }
};

// Until 2017 the D112 owes each employer contribution on its own base, and every list takes the same
// rule. A staff of a full-time 3000 lei, a worker of particular conditions paid 1800 lei for 15 days
// beside 6 days of illness (300 lei of them borne by the employer, 450 by the fund, a pension base of
// 350 for them), a censor paid 800 and a civil convention of 1000, at an accident rate of 2 %:
//   pension: 15.8 % of 3000 + 800 and 20.8 % of 1800 + 350 are 600.4 and 447.2, rounded once to 1048,
//            of which the sick pay's 72.8 is 73; rounded group by group it would be 1047 or 1029;
//   health:  5.2 % of the health bases 3000 + 1800 + 800 and of the employer's sick pay of 300 is
//            306.8, 307; the civil convention owes none of the employer's contributions;
//   leave:   0.85 % of the pay of the insured for leave, 3000 + 1800 + 300, the censor not among them,
//            is 43.35, 43;
//   unemployment 0.5 % of 4800 is 24, and the guarantee fund 0.25 % of the labour contracts' 5100 is
//            12.75, 13;
//   accidents: 2 % of the pay less the censor's from 2014, 4800, and of the minimum wage of the 6 days
//            of leave: 1250 * 6 / 21 = 357 in 2016-06 gives 103; 1450 * 6 / 21 = 414 in 2017-09, 104;
//            1450 * 6 / 18 = 483 in 2017-12, 105.66 or 106.
// In 2011-01, the first month of the D112, the pension rates were 20.8 and 25.8 %: 790.4 + 554.7 = 1345.1,
// of which 25.8 % of the sick pay's 350 is 90.3; the activity's rate is 0 then, and so are its accidents.
// From 2018 only the pension of particular conditions is left, 4 % of 2150 = 86, and the work insurance
// of 2.25 % on the labour contracts' 5100, 114.75 or 115. The declaration of medical leave to the fund
// states the D112's 2 insured for leave, their 5100 lei and the contribution on them.
TEST_F(EmployerLevies, EveryListOwesWhatTheDeclarationOwes)
{
    const struct {
        Month month;
        int pension, onSickPay, health, leave, unemployment, guarantee, accidents, workInsurance;
    } cases[] = {
        {{2011, 1}, 1345, 90, 307, 43, 24, 13, 0, 0},   {{2016, 6}, 1048, 73, 307, 43, 24, 13, 103, 0},
        {{2017, 9}, 1048, 73, 307, 43, 24, 13, 104, 0}, {{2017, 12}, 1048, 73, 307, 43, 24, 13, 106, 0},
        {{2018, 1}, 86, 14, 0, 0, 0, 0, 0, 115},
    };
    insureAgainstAccidentsAt2Percent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        workIn(c.month);
        hireStaff();
        const bool before2018 = c.month < contributionTransfer;
        declared();
        EXPECT_EQ(before2018 ? declared(411) : declared(481), c.pension);
        if (before2018) {
            EXPECT_EQ(declared(431), c.health);
            EXPECT_EQ(declared(439), c.leave);
            EXPECT_EQ(declared(421), c.unemployment);
            EXPECT_EQ(declared(423), c.guarantee);
            EXPECT_EQ(declared(416), c.accidents);
        } else {
            EXPECT_EQ(declared(480), c.workInsurance);
        }

        EXPECT_EQ(printed("CAS") + printed("CAS pentru concedii medicale"), c.pension);
        EXPECT_EQ(printed("CAS pentru concedii medicale"), c.onSickPay);
        EXPECT_EQ(printed("Sanatate"), c.health);
        EXPECT_EQ(printed("Concedii si indemnizatii"), c.leave);
        EXPECT_EQ(printed("Somaj"), c.unemployment);
        EXPECT_EQ(printed("Fond de garantare"), c.guarantee);
        EXPECT_EQ(printed("Accidente de munca si boli profesionale"), c.accidents);
        EXPECT_EQ(printed("Contributia asiguratorie pentru munca (CAM)"), c.workInsurance);

        const labour::ArchivedMonth archive(office, office.month);
        const leave_fund::Cm1 leave =
            leave_fund::summaryOf(office, archive, leave_fund::certificatesOf(db(), archive));
        EXPECT_EQ(valuesOf(leave, "nr_angaj tot_sal_br tot_contri"), cat("2 5100 ", c.leave));

        showCostPage(office, user, {office.month, CentreKind::Workplace, {1}});
        const ParsedPage costs(user.opened.back());
        EXPECT_EQ(costs.after("Total CAS angajator"), cat(c.pension));
        EXPECT_EQ(costs.after("Contributie sanatate"), cat(c.health));
        EXPECT_EQ(costs.after("Contributie concedii si indemnizatii"), cat(c.leave));
        EXPECT_EQ(costs.after("Contributie somaj"), cat(c.unemployment));
        EXPECT_EQ(costs.after("Contributie fond garantare"), cat(c.guarantee));
        EXPECT_EQ(costs.after("Contributie fond accidente de munca"), cat(c.accidents));
    }
}

// The company's data hold from the month in which they were changed, and the lists of a month name the
// company as its D112 does. A company insured against accidents at 2 % (activity 0001) moves in the next
// month to an activity insured at 0.5 % (0002) and from the reduced work-book commission of 0.25 % to the
// full 0.75 %. Its month of one 4000-lei wage still owes 2 % of 4000 = 80 lei for accidents, where the
// company of today would give 20, and before 2011 0.25 % of 4000 = 10 lei of commission, not 30. From
// 2011 the month's D112 owes the same 80 under 416, whether it was written only after the change or
// before it, in a file of an earlier version that kept the company of no month; in 2018 the work
// insurance takes the accidents' place.
TEST_F(EmployerLevies, AnEarlierMonthOwesAsTheCompanyStoodThen)
{
    store(Caenl{.cod = "0001", .proc2 = 2, .proc3 = 2});
    store(Caenl{.cod = "0002", .proc2 = 0.5_n, .proc3 = 0.5_n});
    const struct {
        Month month;
        bool declaredBeforeTheChange;
        int accidents, workBooks;
    } cases[] = {
        {{2010, 12}, false, 80, 10}, {{2011, 1}, true, 80, 0},  {{2011, 2}, false, 80, 0},
        {{2017, 11}, false, 80, 0},  {{2017, 12}, true, 80, 0}, {{2018, 1}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        Firma firma = office.firma();
        firma.caennou = "0001", firma.pr_comis = reducedCommissionRate;
        store(firma);
        workIn(c.month);
        Transaction tx(db());
        tx.erase<Arhiva1>({});
        tx.commit();
        archive(4000);
        // A month of a file of an earlier version kept of its company only what its D112 declared.
        if (c.declaredBeforeTheChange)
            declared();
        else
            store(keptAs(firma, c.month));

        workIn(c.month + 1);
        archive(4000);
        firma.caennou = "0002", firma.pr_comis = fullCommissionRate;
        store(firma);
        workIn(c.month);
        if (c.month >= firstD112) {
            declared();
            EXPECT_EQ(declared(416), c.accidents);
        }
        EXPECT_EQ(printed("Accidente de munca si boli profesionale"), c.accidents);
        EXPECT_EQ(printed("Comision carnete de munca"), c.workBooks);
        if (c.month < contributionTransfer) {
            showCostPage(office, user, {office.month, CentreKind::Workplace, {1}});
            EXPECT_EQ(ParsedPage(user.opened.back()).after("Contributie fond accidente de munca"),
                      cat(c.accidents));
        }
    }
}

// Until 2017-01 the employer's pension base of a month is at most 5 average gross wages for each person
// insured in it (Codul fiscal art. 296^5, lifted by OUG 3/2017 from 2017-02): 2 x 5 x 2681 = 26810 lei
// in 2017-01, whoever of the two earns more than his own 13405. Normal conditions owe 15.8 %:
//   20000 + 6800 = 26800 under it owe 4234.4, 4234, in both months;
//   20000 + 7000 = 27000 over it owe 15.8 % of 26810, 4235.98 or 4236, in 2017-01, and 4266 in 2017-02.
// The declaration, the list after the pay sheet and the cost page owe the same.
TEST_F(EmployerLevies, ThePensionCeilingHoldsEveryListUntil2017January)
{
    const struct {
        Month month;
        int second, pension;
    } cases[] = {
        {{2017, 1}, 6800, 4234},
        {{2017, 1}, 7000, 4236},
        {{2017, 2}, 6800, 4234},
        {{2017, 2}, 7000, 4266},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cat(c.month.yyyymm(), " ", c.second));
        workIn(c.month);
        Transaction tx(db());
        tx.erase<Arhiva1>({});
        tx.commit();
        archive(20000);
        archive(c.second);
        declared();
        EXPECT_EQ(declared(411), c.pension);
        EXPECT_EQ(printed("CAS") + printed("CAS pentru concedii medicale"), c.pension);
        showCostPage(office, user, {office.month, CentreKind::Workplace, {1}});
        EXPECT_EQ(ParsedPage(user.opened.back()).after("Total CAS angajator"), cat(c.pension));
    }
}

} // namespace
} // namespace brv::test
