#include "app/calculation.h"
#include "d112/filing/xml_file.h"
#include "reports/accounting/amounts.h"
#include "reports/employer_contributions.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/months.h"
#include "written_xml.h"

namespace brv::test {
namespace {

/// Posts that no labour contract gives, from the contract to the file that the tax office reads.
class WithoutLabourContract : public Company {
protected:
    WithoutLabourContract() { listItsActivity(); }

    Sal administrator(const Number& wage, const std::function<void(Sal&)>& adjust = {})
    {
        return hire(wage, [&](Sal& row) {
            row.cm = "PS", row.admin = true, row.san = "D";
            if (adjust)
                adjust(row);
        });
    }

    Element declare()
    {
        EXPECT_TRUE(calculateMonth(office, user));
        faDecl112(office, office.month, file);
        return readXml(file);
    }

    Arhiva1 archived(int coda) const
    {
        return db().first<Arhiva1>(inMonth(office.month).is("coda", coda)).value();
    }

    static const Element& person(const Element& declaration, const std::string& name)
    {
        for (const Element* insured : declaration.all("asigurat"))
            if (insured->text("numeAsig") == name)
                return *insured;
        return declaration.first("none");
    }

    static Number due(const Element& declaration, int code)
    {
        for (const Element* row : declaration.all("angajatorA"))
            if ((*row)["A_codOblig"] == code)
                return (*row)["A_datorat"];
        return -1;
    }

    /// Each case of a table starts from a company without contracts.
    void removeEveryContract()
    {
        Transaction tx(db());
        tx.erase<Sal>({});
        tx.commit();
    }

    const Path file = installation.path / "d112.xml";
};

// Legea 76/2002 insures against unemployment the work of a labour contract: from 2012 an administrator's
// mandate bears no unemployment contribution. A 2000 lei labour contract and a 1000 lei mandate of one
// person, at 0.5 %, owe 10 lei on 2000, where both together would owe 15 on 3000; a lone mandate
// makes nobody insured against unemployment. From 2018 the employee owes none, and the base stays
// the labour contract's.
TEST_F(WithoutLabourContract, AnAdministratorsMandateBearsNoUnemploymentContributionFrom2012)
{
    const struct {
        Month month;
        int wage;
        Number mandateBase, mandateContribution, b4_3, b4_4, loneCover, loneBase;
    } cases[] = {
        {{2011, 12}, 2000, 1000, 5, 3000, 15, 1, 3000}, {{2012, 1}, 2000, 0, 0, 2000, 10, 2, 0},
        {{2017, 12}, 2000, 0, 0, 2000, 10, 2, 0},       {{2018, 1}, 2000, 0, 0, 2000, 0, 2, 0},
        {{2025, 3}, 5000, 0, 0, 5000, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        workIn(c.month);
        const Sal employee = hire(c.wage, [](Sal& row) { row.nume = "ANGAJAT"; });
        const Sal mandate =
            administrator(1000, [&](Sal& row) { row.nume = "ANGAJAT", row.cnp = employee.cnp; });
        administrator(3000, [](Sal& row) { row.nume = "ADMINISTRATOR", row.asig = true; });

        const Element declaration = declare();
        EXPECT_EQ(archived(mandate.coda).abso, c.mandateBase);
        EXPECT_EQ(archived(mandate.coda).sunu, c.mandateContribution);
        const Element& both = person(declaration, "ANGAJAT");
        EXPECT_EQ(both.first("asiguratB4")["B4_3"], c.b4_3);
        EXPECT_EQ(both.first("asiguratB4")["B4_4"], c.b4_4);
        EXPECT_EQ(both["asigSO"], 1);
        const Element& alone = person(declaration, "ADMINISTRATOR");
        EXPECT_EQ(alone["asigSO"], c.loneCover);
        EXPECT_EQ(alone.first("asiguratA")["A_9"], c.loneBase);

        removeEveryContract();
    }
}

// From 2018 the gross wage fund (B_brutSalarii) holds the earnings of those insured for leave on which
// the employer owes the work insurance, as the form's instructions for section B row 4 say; until 2017
// it held their pay, which bore the contribution for leave. A 5000 lei labour contract beside a 3000
// lei mandate of the same person, and a 2000 lei mandate alone, all insured for leave: 10,000 in
// 2017-12; in 2018-01 and 2019-12 the 5000 of the labour contract, as the calculation owes no work
// insurance on a mandate before 2020; from 2020-01, when it owes it on a mandate's health base, 10,000.
// In each month from 2018 the work insurance is owed on the same base (C4_baza).
TEST_F(WithoutLabourContract, TheGrossWageFundHoldsAMandateWhenTheWorkInsuranceDoes)
{
    const struct {
        Month month;
        Number fund;
    } cases[] = {
        {{2017, 12}, 10000}, {{2018, 1}, 5000}, {{2019, 12}, 5000}, {{2020, 1}, 10000}, {{2025, 3}, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        workIn(c.month);
        const Sal employee = hire(5000, [](Sal& row) { row.nume = "ANGAJAT"; });
        administrator(3000, [&](Sal& row) { row.nume = "ANGAJAT", row.cnp = employee.cnp; });
        administrator(2000, [](Sal& row) { row.nume = "ADMINISTRATOR", row.asig = true; });

        const Element declaration = declare();
        const Element& b = declaration.first("angajatorB");
        EXPECT_EQ(b["B_brutSalarii"], c.fund);
        if (c.month >= Month{2018, 1}) {
            EXPECT_EQ(declaration.first("angajatorC4")["C4_baza"], c.fund);
        }
        removeEveryContract();
    }
}

// The tax office's rules of the first form (S38.2) refuse hours worked on a B.1 row of type 1 or 3
// without an unemployment base, for somebody insured against unemployment: beside a 2000 lei labour
// contract, a mandate's hours stand among the others while it bears no unemployment base and is
// declared as type 3 (2012-01 to 2013-12). Before, it had a base; from 2014 it is the administrator's
// type 6, whose hours are hours worked. The month's hours: 20 working days of 2011-12, 21 of 2012-01,
// 20 of 2013-12 and 21 of 2014-01, 8 hours each.
TEST_F(WithoutLabourContract, AMandateWithoutUnemploymentBaseStatesNoHoursWorkedBesideALabourContract)
{
    const struct {
        Month month;
        int type;
        Number hours;
        bool worked;
    } cases[] = {
        {{2011, 12}, 3, 160, true},
        {{2012, 1}, 3, 168, false},
        {{2013, 12}, 3, 160, false},
        {{2014, 1}, 6, 168, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        workIn(c.month);
        const Sal employee = hire(2000, [](Sal& row) { row.nume = "ANGAJAT"; });
        hire(1000, [&](Sal& row) {
            row.nume = "ANGAJAT", row.cnp = employee.cnp, row.cm = "PS", row.san = "D", row.admin = true;
        });

        const Element declaration = declare();
        const std::vector<const Element*> rows = person(declaration, "ANGAJAT").all("asiguratB1");
        ASSERT_EQ(rows.size(), 2U);
        const Element& post = *rows.back();
        EXPECT_EQ(post["B1_1"], c.type);
        EXPECT_EQ(post["B1_6"], c.worked ? c.hours : 0);
        EXPECT_EQ(post["B1_6"] + post["B1_7"], c.hours);
        EXPECT_EQ((*rows.front())["B1_6"], c.hours);

        removeEveryContract();
    }
}

// In a cooperative whose members are not its employees, the administrator's post is a mandate whatever
// the contract's kind.
TEST_F(WithoutLabourContract, ACooperativesAdministratorHoldsAMandate)
{
    Settings& settings = office;
    settings.coop = settings.coopa = true;
    for (const Month month : {Month{2011, 12}, Month{2012, 1}}) {
        SCOPED_TRACE(month);
        workIn(month);
        const Sal president = hire(2000, [](Sal& row) { row.nume = "PRESEDINTE", row.admin = true; });
        const Sal member = hire(2000);

        const Element declaration = declare();
        const Number insured = month < Month{2012, 1} ? 2000 : 0;
        EXPECT_EQ(archived(president.coda).abso, insured);
        EXPECT_EQ(person(declaration, "PRESEDINTE").first("asiguratA")["A_9"], insured);
        EXPECT_EQ(archived(member.coda).abso, 2000);

        removeEveryContract();
    }
}

// Codul fiscal art. 146 and 168 raise to the minimum wage the bases of a labour contract alone. In
// 2017-08 to 2017-12 the employer's own contributions were owed on no less than the minimum wage: 15.8 %
// pension and 5.2 % health on 1450 (the part-time employee's 950 raised), 600 (the censor) and 600
// (the administrator) are 419 and 138, where raising all three would give 687 and 226, and a day
// labourer, who owes nothing before 2019-05, adds nothing to the employer's health; before 2017-08
// 2150 lei give 340 and 112. From 2018 the employee's own contributions are topped up instead: on
// 600 lei a censor and an administrator owe 150 and 60, a day labourer 150 of pension contribution
// from 2019-05, and the employee's 950 are raised to the minimum wage.
TEST_F(WithoutLabourContract, OnlyALabourContractIsRaisedToTheMinimumWage)
{
    const struct {
        Month month;
        Number employerPension, employerHealth;
        bool employeeToppedUp;
    } cases[] = {
        {{2017, 7}, 340, 112, false}, {{2017, 8}, 419, 138, false}, {{2017, 12}, 419, 138, false},
        {{2018, 1}, -1, -1, true},    {{2019, 12}, -1, -1, true},   {{2020, 1}, -1, -1, false},
        {{2022, 8}, -1, -1, true},    {{2025, 3}, -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        workIn(c.month);
        const Sal employee = hire(950, [&](Sal& row) {
            row.nume = "PARTIAL", row.norma = false, row.tcimp1 = 4, row.oel = office.zilel * 4;
        });
        const Sal censor = hire(
            600, [](Sal& row) { row.nume = "CENZOR", row.cm = "PS", row.asig = true, row.bcenzor = true; });
        // Not insured for health in his own right, he is declared in section B.
        const Sal mandate =
            administrator(600, [](Sal& row) { row.nume = "ADMINISTRATOR", row.asig = false; });
        const Sal dayLabourer = hire(600, [](Sal& row) {
            row.nume = "ZILIER", row.cm = "PS", row.imp_co = dayLabourerHouse, row.dzl = 5, row.oel = 40;
        });

        const Element declaration = declare();
        EXPECT_EQ(due(declaration, 411), c.employerPension);
        EXPECT_EQ(due(declaration, 431), c.employerHealth);
        EXPECT_EQ(archived(employee.coda).par_cas > 0, c.employeeToppedUp);
        EXPECT_EQ(archived(employee.coda).par_cass > 0, c.employeeToppedUp);
        for (const Sal& post : {censor, mandate, dayLabourer}) {
            EXPECT_EQ(archived(post.coda).par_cas, 0) << post.nume;
            EXPECT_EQ(archived(post.coda).par_cass, 0) << post.nume;
        }
        if (c.month >= Month{2018, 1}) {
            const Element& a = person(declaration, "CENZOR").first("asiguratA");
            EXPECT_EQ(a["A_14"], 150);
            EXPECT_EQ(a["A_12"], 60);
            const Element& b4 = person(declaration, "ADMINISTRATOR").first("asiguratB4");
            EXPECT_EQ(b4["B4_8"], 150);
            EXPECT_EQ(b4["B4_6"], 60);
        }
        // A day labourer owes the pension contribution from 2019-05, and on his pay alone.
        if (c.month >= Month{2019, 5}) {
            EXPECT_EQ(archived(dayLabourer.coda).strei, 150);
            EXPECT_EQ(person(declaration, "ZILIER").first("asiguratA")["A_14"], 150);
        }

        removeEveryContract();
    }
}

// The forms of 2017-10 to 2018-12 insure "the other categories", type 3, for health alone: a dependent
// "PS" row that is neither a censor's post nor a mandate, and a member of a cooperative whose members
// are not its employees, owe no pension and no unemployment contribution, the employer neither, and no
// work insurance. On 3000 lei: in 2017-09 10.5 %, 0.5 % and 5.5 % are 315, 15 and 165, and the employer's
// 15.8 % and 0.5 % are 474 and 15; from 2017-10 health alone, 165, then 10 % of 3000 in 2018-12; in
// 2019-01 25 % and 10 % are 750 and 300, and a member's work insurance 2.25 % of 3000, 68. The tax of the
// "PS" row, without a personal deduction, is 16 % of what the contributions leave, then 10 % from 2018.
TEST_F(WithoutLabourContract, TheOtherCategoriesAreInsuredForHealthAloneFrom2017_10To2018_12)
{
    const struct {
        Month month;
        Number pension, unemployment, health, employerPension, employerUnemployment, memberWorkInsurance, tax;
        int cover;
    } cases[] = {
        {{2017, 9}, 315, 15, 165, 474, 15, 0, 401, 1},
        {{2017, 10}, 0, 0, 165, 0, 0, 0, 454, 2},
        {{2018, 12}, 0, 0, 300, -1, -1, 0, 270, 2},
        {{2019, 1}, 750, 0, 300, -1, -1, 68, 195, 1},
    };
    for (const auto& c : cases)
        for (const bool cooperative : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.month << (cooperative ? " member" : " PS"));
            Settings& settings = office;
            settings.coop = settings.coopa = cooperative;
            workIn(c.month);
            const Sal other = hire(3000, [&](Sal& row) {
                row.nume = "ALTUL";
                if (!cooperative)
                    row.cm = "PS", row.san = "D";
            });

            const Element declaration = declare();
            const Arhiva1 row = archived(other.coda);
            EXPECT_EQ(row.strei, c.pension);
            EXPECT_EQ(row.sunu, c.unemployment);
            EXPECT_EQ(row.fdsanimp, c.health);
            if (!cooperative) {
                EXPECT_EQ(row.impozit, c.tax);
            }
            EXPECT_EQ(due(declaration, 412), c.pension);
            EXPECT_EQ(due(declaration, 432), c.health);
            EXPECT_EQ(due(declaration, 411), c.employerPension);
            EXPECT_EQ(due(declaration, 421), c.employerUnemployment);
            if (c.month >= Month{2018, 1}) {
                EXPECT_EQ(due(declaration, 480), cooperative ? c.memberWorkInsurance : 0);
            }
            const Element& insured = person(declaration, "ALTUL");
            EXPECT_EQ(insured["asigSO"], c.cover);
            EXPECT_EQ(insured.first("asiguratE3")["E3_2"], 3);
            // The employer's list of contributions and the accounting note read the same archive.
            const EmployerContributions owed =
                employerContributions(office, office.month, db().select<Arhiva1>(inMonth(office.month)));
            EXPECT_EQ(owed.pension.amount + owed.pensionOnSickPay.amount, max(c.employerPension, 0));
            EXPECT_EQ(owed.unemployment.amount, max(c.employerUnemployment, 0));
            EXPECT_EQ(owed.workInsurance.amount, cooperative ? c.memberWorkInsurance : 0);
            EXPECT_EQ(
                accounting::amountsOf(db(), office, office.month).standing.at(accounting::EmployeePension),
                c.pension);

            removeEveryContract();
        }
}

// A cooperative whose members are not its employees holds no labour contract: nobody in it is raised to
// the minimum wage, and its president's mandate bears no work insurance. A member on four hours and the
// president, 1000 lei each: in 2017-09 the employer owes 15.8 % and 5.2 % of 2000, 316 and 104, where
// raising both to 1450 would give 458 and 151. In 2018-12 the member owes 10 % of 1000 for health alone,
// the president 25 % and 10 %, 250 and 100, and no work insurance is owed; in 2019-01 the member owes
// 250 and 100 too, and his work insurance is 2.25 % of 1000, 23. Raised to 2080, each would owe 520 and
// 208.
TEST_F(WithoutLabourContract, ACooperativeWhoseMembersAreNotEmployeesRaisesNobodyToTheMinimumWage)
{
    Settings& settings = office;
    settings.coop = settings.coopa = true;
    const struct {
        Month month;
        Number employerPension, employerHealth, memberPension, workInsurance;
    } cases[] = {
        {{2017, 9}, 316, 104, 105, -1},
        {{2018, 12}, -1, -1, 0, 0},
        {{2019, 1}, -1, -1, 250, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        workIn(c.month);
        const Sal member = hire(1000, [&](Sal& row) {
            row.nume = "MEMBRU", row.norma = false, row.tcimp1 = 4, row.oel = office.zilel * 4;
        });
        const Sal president = hire(1000, [](Sal& row) { row.nume = "PRESEDINTE", row.admin = true; });

        const Element declaration = declare();
        EXPECT_EQ(due(declaration, 411), c.employerPension);
        EXPECT_EQ(due(declaration, 431), c.employerHealth);
        EXPECT_EQ(due(declaration, 480), c.workInsurance);
        EXPECT_EQ(archived(member.coda).strei, c.memberPension);
        EXPECT_EQ(archived(president.coda).abfg, 0);
        for (const Sal& post : {member, president}) {
            EXPECT_EQ(archived(post.coda).par_cas, 0) << post.nume;
            EXPECT_EQ(archived(post.coda).par_cass, 0) << post.nume;
        }
        if (c.month >= Month{2018, 1}) {
            const Element& a = person(declaration, "PRESEDINTE").first("asiguratA");
            EXPECT_EQ(a["A_14"], 250);
            EXPECT_EQ(a["A_12"], 100);
            EXPECT_EQ(a["A_5"], 0);
        }

        removeEveryContract();
    }
}

} // namespace
} // namespace brv::test
