#include "app/calculation.h"
#include "archived_month.h"
#include "d112/calc_d112.h"
#include "d112/computation/employer_sections.h"
#include "d112/entries/entries.h"
#include "frame/company_of_month.h"
#include "reports/employer_contributions.h"
#include "tables/d112/workings.h"
#include "tables/d112_inputs.h"
#include "tables/months.h"
#include "tables/nomenclatures.h"
#include "tables/organisation.h"

#include <algorithm>

namespace brv::test {
namespace {

class EmployerSections : public ArchivedMonth {
protected:
    void addExtraTax(int kind, int amount)
    {
        store(Impsupl{.firma = office.soc, .luna = office.month.ln(), .tip = kind, .suma = amount});
    }

    void joinConstruction(const char* activity)
    {
        Firma firma = office.firma();
        firma.bifa_cam = 1;
        firma.caenc = activity;
        store(firma);
    }

    /// An activity of our own, whose work-accident rate from 2013-06 is the given percent.
    void insureAgainstAccidentsAt(const Number& percent)
    {
        Firma firma = office.firma();
        firma.caennou = "0001";
        store(firma);
        store(Caenl{.cod = "0001", .proc3 = percent});
    }
};

TEST_F(EmployerSections, AnEmptyMonthHasRowsOnlyForTheCodesThatItKnows)
{
    const struct {
        Month month;
        const char* codes;
    } cases[] = {
        {{2011, 3}, "602 412 411 416 432 438 431 439 422 421 423 448 419 424 611 616"},
        {{2016, 3},
         "602 412 411 416 432 438 431 439 422 421 423 448 451 452 453 611 615 616 619 461 462 463 469"},
        {{2017, 10}, "602 412 411 416 432 438 431 439 422 421 423 448 451 611 619 461 469"},
        {{2018, 3}, "602 412 432 480 481 482"},
        {{2022, 8}, "602 412 483 432 480 484 458 459 481 482 451 473 611 625 619 461 474 469"},
        {{2025, 1}, "602 412 432 480 458 459 481 482 451 473 611 625 619 461 474 469"},
    };
    for (const auto& c : cases) {
        workIn(c.month);
        const d112::Declaration declaration = declared();
        EXPECT_EQ(join(valuesOf(declaration.a, "a_codoblig"), " "), c.codes) << c.month;
        EXPECT_EQ(declaration.angajator.totalplata_a, 0);
    }
    EXPECT_EQ(db().count<Declunic>(), 6) << "a rebuild leaves the other months alone";
}

TEST_F(EmployerSections, AnAmountOutsideTheFiscalVectorIsReportedAndNotDeclared)
{
    archive(5000);
    Transaction tx(db());
    tx.erase<Vector>(where("cod IN (480, 611)"));
    tx.commit();

    const d112::Declaration declaration = declared();
    EXPECT_EQ(
        user.messages,
        Texts({"Eroare! In vectorul fiscal nu apare pozitia\r\nContributia asiguratorie pentru munca (CAM)"
               "\r\nBifati-o in Intretinere, j. Setare Vector Fiscal."}));
    EXPECT_EQ(valuesOf(declaration.angajator, "dat totalplata_a"), "0 2075");
}

TEST_F(EmployerSections, OtherIncomesAndEachExtraTaxGoUnderOneCode)
{
    for (const Month month : {Month{2017, 9}, Month{2018, 9}}) {
        workIn(month);
        for (const int kind : {1, 4, 6})
            archive(kind * 1000, [=](Arhiva1& row) { row.cm = "PS", row.tipcps = kind; });
        addExtraTax(Impsupl::authorRights, 1);
        addExtraTax(Impsupl::civilConventions, 2);
        const d112::Declaration declaration = declared();
        const bool later = month.year == 2018;
        const std::pair<int, const char*> expected[] = {{602, "0 0 0"},
                                                        {611, "66 0 0"},
                                                        {625, "390 0 0"},
                                                        {616, later ? "none" : "2 0 0"},
                                                        {619, later ? "262 0 0" : "260 0 0"},
                                                        {451, "250 0 0"},
                                                        {461, "100 0 0"},
                                                        {469, "400 0 0"},
                                                        {473, later ? "1500 0 0" : "none"}};
        for (const auto& [code, amounts] : expected)
            EXPECT_EQ(obligation(declaration, code), amounts) << month << ' ' << code;
        EXPECT_EQ(declaration.d->d3, later ? 2 : 0);
        EXPECT_EQ(declaration.e1->e1_venit, 7000);
        EXPECT_FALSE(declaration.insured[0].e1 || declaration.insured[0].e2);
    }
}

TEST_F(EmployerSections, EachFiscalCodeGetsTheTaxOfItsBranchesOnce)
{
    store(Filiale{.cod = 1, .nume = "FARA ANGAJATI", .codfisc = 34567892});
    store(Filiale{.cod = 2, .nume = "NORD", .codfisc = 23456783});
    store(Filiale{.cod = 3, .nume = "SUD", .codfisc = 23456783});
    store(Filiale{.cod = 4, .nume = "INCHISA", .codfisc = 45678901, .valabil = {2025, 3, 1}});
    for (const int workplace : {2, 3, 4, 5}) {
        store(Locf{.codl = workplace, .codf = workplace});
        archive(workplace * 2000, [=](Arhiva1& row) { row.locm = workplace; });
    }
    for (const int kind : {1, 2, 3, 4})
        addExtraTax(kind, kind);

    const d112::Declaration declaration = declared();
    EXPECT_EQ(valuesOf(declaration.f2, "f2_id f2_cif f2_suma f2_deplata"),
              Texts({"1 23456783 655 655", "2 34567892 1 1"}));
    EXPECT_EQ(declaration.f1.f1_suma, 520 + 650 + 4);
    EXPECT_EQ(obligation(declaration, 602), "1830 0 0");
}

TEST_F(EmployerSections, InLate2017TheEmployerPaysOnTheMinimumWageAndKeepsBackWhatHePaidOut)
{
    workIn({2017, 10});
    insureAgainstAccidentsAt(2);
    archive(1000, [](Arhiva1& row) { row.cad = 300; });
    archive(1000, [](Arhiva1& row) { row.admin1 = true; });
    archive(3000, [](Arhiva1& row) {
        row.gr = "2", row.zcmambp = 3, row.zcmamf = 2, row.samfirma = 200, row.samfond = 60;
    });

    const d112::Declaration declaration = declared();
    // 15.8 % of 1450 + 1000, and 20.8 % of 3000.
    EXPECT_EQ(obligation(declaration, 411), "1011 300 0");
    // 5.2 % of 1450 + 1000 + 3000 + 200.
    EXPECT_EQ(obligation(declaration, 431), "294 0 0");
    // 2 % of 5000, less the fund's 60 and the contributions of 3 and 1 on them.
    EXPECT_EQ(obligation(declaration, 416), "100 64 0");
    EXPECT_EQ(obligation(declaration, 438), "11 0 0");
    EXPECT_EQ(valuesOf(*declaration.c3, "c3_11 c3_12 c3_13 c3_14 c3_aj_nr"), "1 5 260 60 1");
    EXPECT_EQ(valuesOf(declaration.g, "den_b cad"), Texts({"ANGAJAT000001 ION 300"}));
}

// Until 2017-01 the employer's pension contribution stopped at five average wages for each payer.
TEST_F(EmployerSections, TheEmployersPensionContributionIsCappedBeforeFebruary2017)
{
    const struct {
        Month month;
        std::vector<int> wages;
        int contribution;
    } cases[] = {
        {{2016, 3}, {20000}, 2118}, // 15.8 % of 20000, times 5 x 2681 / 20000
        {{2016, 4}, {20000, 1000}, 3318},
        {{2017, 2}, {20000}, 3160},
    };
    for (const auto& c : cases) {
        workIn(c.month);
        for (const int wage : c.wages)
            archive(wage);
        EXPECT_EQ(declared().c1.c1_t3, c.contribution) << c.month << " " << c.wages.size();
    }
}

// Legea 200/2006, and in 2016-2017 Codul fiscal art. 212 and 213, owed the wage guarantee fund on the
// pay of labour contracts alone, so a censor's pay bears none of it; until 2013 it bore the work-accident
// insurance. Wages of 5000 lei and a censor's 2000: the fund is 0.25 % of 5000, 12.5 or 13 lei, in the
// declaration as in the employer's list; the accidents 2 % of 7000, 140 lei, then of 5000, 100 lei. The
// activity's rate is 0 before 2013-06, and a rate of 0 owes nothing, not the leu of a small amount.
TEST_F(EmployerSections, ACensorsPayBearsNoGuaranteeFund)
{
    insureAgainstAccidentsAt(2);
    const struct {
        Month month;
        int accidents;
    } cases[] = {{{2011, 1}, 0}, {{2013, 12}, 140}, {{2014, 1}, 100}, {{2017, 12}, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        workIn(c.month);
        archive(5000);
        archive(2000, [](Arhiva1& row) { row.cm = "PS", row.asig = true, row.bcenzor = true, row.abfg = 0; });

        const d112::Declaration declaration = declared();
        EXPECT_EQ(declaration.insured.at(1).a->a_5, 0);
        EXPECT_EQ(valuesOf(declaration.c7, "c7_baza c7_ct"), "5000 13");
        EXPECT_EQ(obligation(declaration, 423), "13 0 0");
        EXPECT_EQ(obligation(declaration, 416), cat(c.accidents, " 0 0"));
        const EmployerContributions listed =
            employerContributions(office, c.month, db().select<Arhiva1>(inMonth(c.month)));
        EXPECT_EQ(listed.guaranteeFund.amount, 13);
        EXPECT_EQ(listed.accidents.amount, c.accidents);
    }
}

// A censor owes no work insurance, and his A_5 is 0 (S18); from 2019-07 the split of an exempt-sector
// company must not bring his pay back into section C.4.
TEST_F(EmployerSections, ACensorsPayStaysOutOfTheWorkInsuranceOfAnExemptSectorCompany)
{
    joinConstruction("4120");
    for (const Month month :
         {Month{2018, 1}, Month{2019, 6}, Month{2019, 7}, Month{2022, 7}, Month{2022, 8}, Month{2024, 12}}) {
        workIn(month);
        archive(4000);
        archive(2000, [](Arhiva1& row) { row.cm = "PS", row.asig = true, row.bcenzor = true, row.abfg = 0; });
        const d112::Declaration declaration = declared();
        EXPECT_EQ(valuesOf(*declaration.insured.at(1).a, "a_1 a_5"), "4 0") << month;
        EXPECT_EQ(valuesOf(*declaration.c4, "c4_baza c4_ct"), "4000 90") << month;
    }
}

// Until 2017 the gross wage fund was the base of the leave contribution, which a post without a labour
// contract owed too; from 2018 it holds the earnings that owe the work insurance, labour contracts alone.
TEST_F(EmployerSections, FromJanuary2018ThePayOfAPostWithoutALabourContractIsOutOfTheWageFund)
{
    const struct {
        Month month;
        int fund;
    } cases[] = {{{2017, 12}, 7000}, {{2018, 1}, 5000}, {{2018, 3}, 5000}, {{2024, 5}, 5000}};
    for (const auto& c : cases) {
        workIn(c.month);
        archive(5000);
        // As the calculation archives it: the post owes no work insurance.
        archive(2000, [](Arhiva1& row) { row.cm = "PS", row.abfg = 0; });
        const d112::Declaration declaration = declared();
        EXPECT_EQ(declaration.insured.at(1).asigurat.asigci, 1) << c.month;
        EXPECT_EQ(valuesOf(declaration.b, "b_sanatate b_brutsalarii"), cat("2 ", c.fund)) << c.month;
    }
}

// Of a gross of 5000, 300 are the employer's days of a work accident, which the health base leaves
// out (4700) and the work insurance's base holds. The gross wage fund adds them to the health base
// until 2017, 5000, and from 2018 is the work insurance's base, 5000, not 5300.
TEST_F(EmployerSections, TheEmployersDaysOfAWorkAccidentAreOnceInTheWageFund)
{
    for (const Month month : {Month{2017, 12}, Month{2018, 1}}) {
        workIn(month);
        archive(5000, [](Arhiva1& row) { row.samfirma = 300, row.zcmamf = 3, row.absa = 4700; });
        const d112::Declaration declaration = declared();
        ASSERT_TRUE(declaration.c3) << month;
        EXPECT_EQ(valuesOf(*declaration.c3, "c3_13 c3_14"), "300 0") << month;
        EXPECT_EQ(declaration.b.b_brutsalarii, 5000) << month;
    }
}

TEST_F(EmployerSections, ThePaymentExemptionStopsAtLastYearsAverageWage)
{
    workIn({2016, 3});
    archive(3000, [](Arhiva1& row) { row.maj = maj::paymentExemption; });
    const d112::Declaration declaration = declared();
    EXPECT_EQ(valuesOf(*declaration.insured.at(0).b11, "idb b11_1 b11_41"), "1 3 2415");
    EXPECT_EQ(valuesOf(declaration.c1, "c1_13 c1_t3"), "2415 92");
}

// Legea 135/2022 gave agriculture from 2022-06 the reduced work insurance of construction, 0.27 % in
// 2022, until OG 16/2022 ended both with 2022-07: 27 lei of 10000.
TEST_F(EmployerSections, AgricultureHasCodesOfItsOwnFromJune2022AndAReducedRateUntilJuly)
{
    joinConstruction("0111");
    Firma firma = office.firma();
    firma.bifa_agcon = 2;
    store(firma);
    const struct {
        Month month;
        const char *exemptWorkInsurance, *pension, *workInsurance;
        int pensionCode, workInsuranceCode, otherCode;
    } cases[] = {
        {{2022, 5}, "10000 225", "2500 0 0", "225 0 0", 483, 484, 487},
        {{2022, 6}, "10000 27", "2500 0 0", "27 0 0", 486, 487, 484},
        {{2022, 7}, "10000 27", "2500 0 0", "27 0 0", 486, 487, 483},
    };
    for (const auto& c : cases) {
        workIn(c.month);
        archive(10000, [](Arhiva1& row) { exempted(row); });
        archive(4000);
        const d112::Declaration declaration = declared();
        EXPECT_EQ(valuesOf(*declaration.c4, "c4_baza c4_ct"), "4000 90") << c.month;
        EXPECT_EQ(valuesOf(declaration.c5.at(0), "c5_baza c5_ct"), c.exemptWorkInsurance) << c.month;
        EXPECT_EQ(obligation(declaration, c.pensionCode), c.pension) << c.month;
        EXPECT_EQ(obligation(declaration, c.workInsuranceCode), c.workInsurance) << c.month;
        EXPECT_EQ(obligation(declaration, c.otherCode), "none") << c.month;
    }
}

// The employer owes 0.5 % of 5000, 25 lei, for unemployment until 2017-12; a subsidy is kept out of
// that and no more, and the agency refunds the rest. From 2018-01 nothing is owed and nothing recouped.
TEST_F(EmployerSections, ASubsidyRecoupsAtMostTheUnemploymentContribution)
{
    const struct {
        Month month;
        Sumesom entered;
        Texts c5;
        const char* owed;
        const char* note;
    } cases[] = {
        {{2017, 12}, {.sub80rec = 25}, {"1 25 0"}, "25 25 0", nullptr},
        {{2017, 11},
         {.sub80rec = 110},
         {"1 25 85"},
         "25 25 0",
         "(110 lei) depasesc contributia datorata de "
         "angajator (25 lei). Diferenta de 85 lei"},
        {{2017, 10},
         {.sub80rec = 20, .sub85rec = 30, .sub85res = 4},
         {"1 20 0", "3 5 29"},
         "25 25 0",
         "Diferenta de 25 lei"},
        {{2011, 1}, {.sub116rec = 40}, {"6 25 15"}, "25 25 0", "Diferenta de 15 lei"},
        {{2018, 1}, {.sub80rec = 110}, {}, "none", "Din ianuarie 2018"},
        // From 2012-07 section C5 knows no kinds 5 and 9: they are left out and the user is told.
        {{2012, 6},
         {.sub58rec = 20, .sub17brec = 5, .sub17bres = 5},
         {"5 20 0", "9 5 5"},
         "25 25 0",
         nullptr},
        {{2012, 7},
         {.sub80rec = 25, .sub58rec = 20, .sub17brec = 5, .sub17bres = 5},
         {"1 25 0"},
         "25 25 0",
         "recuperat 5 lei, de restituit 5 lei"},
        {{2012, 8},
         {.sub80rec = 25, .sub58res = 7},
         {"1 25 0"},
         "25 25 0",
         "OUG nr. 58/2001: recuperat 0 lei, de restituit 7 lei"},
        {{2016, 12}, {.sub80rec = 25, .sub17brec = 30}, {"1 25 0"}, "25 25 0", "Din iulie 2012"},
    };
    for (const auto& c : cases) {
        workIn(c.month);
        Sumesom entered = c.entered;
        entered.rowid = subsidiesOf(db(), office.soc, c.month).rowid;
        entered.firma = office.soc, entered.an = c.month.year, entered.luna = c.month.month;
        store(entered);
        archive(5000);
        const d112::Declaration declaration = declared();
        EXPECT_EQ(valuesOf(declaration.c5, "c5_subv c5_recuperat c5_restituit"), c.c5) << c.month;
        EXPECT_EQ(obligation(declaration, 421), c.owed) << c.month;
        if (c.month < Month{2018, 1}) {
            const auto row = std::ranges::find(declaration.a, 421, &AngajatorA::a_codoblig);
            EXPECT_EQ(row->a_plata, 0);
        }
        const auto note = d112::subsidyNote(entered, declaration.c6.c6_ct, c.month);
        EXPECT_EQ(note.has_value(), c.note != nullptr) << c.month;
        if (note && c.note) {
            EXPECT_TRUE(has(*note, c.note)) << *note;
        }
    }
}

// Codul fiscal art. 220^3 alin. (2): from 2019 until OG 16/2022 ended it with 2022-07, construction
// owed on its exempt wages only the guarantee fund's part of the work insurance: 15 % of 2.25 %, then
// 12 % of it in 2022. The list of the employer's contributions owes the same on the same rows, each side
// rounded by itself.
TEST_F(EmployerSections, ConstructionOwedAReducedWorkInsuranceOnItsExemptWagesUntilJuly2022)
{
    joinConstruction("4120");
    const struct {
        Month month;
        const char *workInsurance, *exemptWorkInsurance, *listed;
    } cases[] = {
        {{2018, 12}, "7000 158", "none", "7000 158"},  // 2.25 % of 7000 is 157.5
        {{2019, 1}, "4000 90", "3000 10", "7000 100"}, // 0.3375 % of 3000 is 10.125
        {{2019, 12}, "4000 90", "3000 10", "7000 100"},
        {{2020, 1}, "4000 90", "3000 10", "7000 100"},
        {{2021, 12}, "4000 90", "3000 10", "7000 100"},
        {{2022, 1}, "4000 90", "3000 8", "7000 98"}, // 0.27 % of 3000 is 8.1
        {{2022, 7}, "4000 90", "3000 8", "7000 98"},
        {{2022, 8}, "7000 158", "0 0", "7000 158"},
    };
    for (const auto& c : cases) {
        workIn(c.month);
        archive(3000, [](Arhiva1& row) { exempted(row); });
        archive(4000);
        const d112::Declaration declaration = declared();
        EXPECT_EQ(valuesOf(*declaration.c4, "c4_baza c4_ct"), c.workInsurance) << c.month;
        const std::string exempt =
            declaration.c5.empty() ? "none" : valuesOf(declaration.c5.at(0), "c5_baza c5_ct");
        EXPECT_EQ(exempt, c.exemptWorkInsurance) << c.month;
        const auto listed =
            employerContributions(office, c.month, db().select<Arhiva1>(inMonth(c.month))).workInsurance;
        EXPECT_EQ(cat(listed.base, " ", listed.amount), c.listed) << c.month;
    }
}

// The cap of 30000 lei bounds a person's exempt wages over all his contracts, taken in the order of
// their codes: of 20000 and 15000, the second has 10000 exempt and 5000 not. A list of one workplace
// splits its rows as the declaration does. 2021-03: 0.3375 % of 30000 is 101.25, 2.25 % of 5000 112.5;
// of the second contract alone 33.75 and 112.5, of the first 0.3375 % of 20000, 67.5.
TEST_F(EmployerSections, AListOfSomeContractsSplitsTheirWorkInsuranceAtTheCapAsTheDeclarationDoes)
{
    joinConstruction("4120");
    workIn({2021, 3});
    const Arhiva1 first = archive(20000, [](Arhiva1& row) { exempted(row); });
    const Arhiva1 second = archiveFor(first, 15000, [](Arhiva1& row) { exempted(row); });
    const d112::Declaration declaration = declared();
    EXPECT_EQ(valuesOf(*declaration.c4, "c4_baza c4_ct"), "5000 113");
    EXPECT_EQ(valuesOf(declaration.c5.at(0), "c5_baza c5_ct"), "30000 101");
    const struct {
        std::vector<Arhiva1> rows;
        const char* listed;
    } lists[] = {{{first, second}, "35000 214"}, {{second}, "15000 147"}, {{first}, "20000 68"}};
    for (const auto& list : lists) {
        const auto listed = employerContributions(office, {2021, 3}, list.rows).workInsurance;
        EXPECT_EQ(cat(listed.base, " ", listed.amount), list.listed) << list.rows.size();
    }
}

// Below the cap the state's indemnity for reduced time is not exempt: of 5000 with 600 of it, C.4 owes
// 2.25 % of 600, 13.5, and C.5 0.3375 % of 4400, 14.85; the list the same on the row.
TEST_F(EmployerSections, AListLeavesTheStatesIndemnitiesOutOfTheExemptWorkInsuranceAsTheDeclarationDoes)
{
    joinConstruction("4120");
    workIn({2021, 3});
    archive(5000, [](Arhiva1& row) {
        exempted(row);
        row.scop37 = 600, row.zcop37 = 2, row.ocop37 = 16, row.fdsanimp = 60, row.strei = 1085;
    });
    const d112::Declaration declaration = declared();
    EXPECT_EQ(valuesOf(*declaration.c4, "c4_baza c4_ct"), "600 14");
    EXPECT_EQ(valuesOf(declaration.c5.at(0), "c5_baza c5_ct"), "4400 15");
    const auto listed = [&] {
        return employerContributions(office, {2021, 3}, db().select<Arhiva1>(inMonth({2021, 3})))
            .workInsurance;
    };
    EXPECT_EQ(cat(listed().base, " ", listed().amount), "5000 29");

    // The month is split and charged as it declared it once the company has left construction,
    // whatever sector it names today.
    Firma firma = office.firma();
    firma.bifa_cam = 0;
    firma.caenc = "";
    store(firma);
    EXPECT_EQ(cat(listed().base, " ", listed().amount), "5000 29");
    firma.bifa_agcon = d112::sector::agriculture;
    store(firma);
    EXPECT_EQ(cat(listed().base, " ", listed().amount), "5000 29");
}

// A month names the company as it stood then: a company with no construction activity in 2021-03 that
// takes one up only afterwards declares that month without a construction code, even in a D112 first
// written after the change, and owes its ordinary 5000 lei 2.25 % work insurance, 112.5 or 113, in C.4.
TEST_F(EmployerSections, AMonthDeclaresNoConstructionTakenUpAfterIt)
{
    const Month month = {2021, 3};
    workIn(month);
    archive(5000);
    store(keptAs(office.firma(), month));
    workIn(month + 1);
    archive(5000);
    joinConstruction("4120");
    workIn(month);
    const d112::Declaration declaration = declared();
    EXPECT_EQ(declaration.angajator.caenc, "");
    EXPECT_EQ(valuesOf(*declaration.c4, "c4_baza c4_ct"), "5000 113");
}

// IT's employees are exempt from the tax alone: their employer owes the whole work insurance on
// their wages, in C.4 with the others (2.25 % of 7000 is 157.5), and nothing under construction's 484.
TEST_F(EmployerSections, ITOwesTheWholeWorkInsuranceOnItsExemptWages)
{
    Firma firma = office.firma();
    firma.bifa_agcon = 3;
    store(firma);
    for (const Month month : {Month{2019, 7}, Month{2022, 7}}) {
        workIn(month);
        archive(3000, [](Arhiva1& row) { row.scut_2019 = true, row.tips_2019 = 3; });
        archive(4000);
        const d112::Declaration declaration = declared();
        EXPECT_EQ(valuesOf(*declaration.c4, "c4_baza c4_ct"), "7000 158") << month;
        EXPECT_EQ(valuesOf(declaration.c5.at(0), "c5_baza c5_ct"), "0 0") << month;
        EXPECT_EQ(obligation(declaration, 480), "158 0 0") << month;
        const auto listed =
            employerContributions(office, month, db().select<Arhiva1>(inMonth(month))).workInsurance;
        EXPECT_EQ(cat(listed.base, " ", listed.amount), "7000 158") << month;
    }
}

// Until 2019-06 a person's section bears the mark of one contract, but the exemption covers each
// exempted contract's wages alone, whichever of his contracts comes last: of an exempted 4000 and an
// ordinary 3000, C.5 owes 0.3375 % of 4000, 13.5, and C.4 2.25 % of 3000, 67.5; the CAS withheld,
// 21.25 % of 4000 = 850 and 25 % of 3000 = 750, goes to 483 and to 412.
TEST_F(EmployerSections, BeforeTheSplitEachContractOwesOnTheSideOfItsOwnMark)
{
    joinConstruction("4120");
    workIn({2019, 6});
    for (const bool exemptFirst : {true, false}) {
        Transaction tx(db());
        tx.erase<Arhiva1>({});
        tx.commit();
        const auto mark = [&](bool exempt) {
            return [exempt](Arhiva1& row) {
                if (exempt) {
                    exempted(row);
                    row.strei = 850;
                }
            };
        };
        const Arhiva1 first = archive(exemptFirst ? 4000 : 3000, mark(exemptFirst));
        archiveFor(first, exemptFirst ? 3000 : 4000, mark(!exemptFirst));
        const d112::Declaration declaration = declared();
        EXPECT_EQ(valuesOf(*declaration.c4, "c4_baza c4_ct"), "3000 68") << exemptFirst;
        EXPECT_EQ(valuesOf(declaration.c5.at(0), "c5_baza c5_ct"), "4000 14") << exemptFirst;
        const auto listed =
            employerContributions(office, {2019, 6}, db().select<Arhiva1>(inMonth({2019, 6}))).workInsurance;
        EXPECT_EQ(cat(listed.base, " ", listed.amount), "7000 82") << exemptFirst;
        EXPECT_EQ(obligation(declaration, 483), "850 0 0") << exemptFirst;
        EXPECT_EQ(obligation(declaration, 412), "750 0 0") << exemptFirst;
    }
}

// The unemployment budget bore the indemnity of idle days only under the support of 2020 to 2022;
// otherwise the employer pays those days as wages and owes work insurance on them. Of a gross of
// 5000, 988 are for idle days: 2.25 % of 4012 is 90.27, of 5000 112.5. The employee's A_5 leaves them
// out with C.4, so that C4_baza stays the sum of the A_5. On a builder's exempt wages 0.3375 % of 4012
// is 13.54 in 2020, 0.27 % of 5000 13.5 in 2022. The employer's list of contributions owes the same on
// the same base.
TEST_F(EmployerSections, WorkInsuranceLeavesOutIdleDaysOnlyWhileTheStateBoreThem)
{
    joinConstruction("4120");
    const struct {
        Month month;
        bool exempt;
        int employeesBase;
        const char *workInsurance, *exemptWorkInsurance;
    } cases[] = {
        {{2018, 2}, false, 5000, "5000 113", "none"}, {{2020, 2}, false, 5000, "5000 113", "0 0"},
        {{2020, 3}, false, 4012, "4012 90", "0 0"},   {{2020, 4}, true, 4012, "0 0", "4012 14"},
        {{2022, 3}, false, 4012, "4012 90", "0 0"},   {{2022, 4}, false, 5000, "5000 113", "0 0"},
        {{2022, 5}, true, 5000, "0 0", "5000 14"},
    };
    for (const auto& c : cases) {
        workIn(c.month);
        archive(5000, [&](Arhiva1& row) {
            row.zgol = 4, row.somt2020 = 988;
            if (c.exempt)
                exempted(row);
        });
        const d112::Declaration declaration = declared();
        EXPECT_EQ(valuesOf(*declaration.c4, "c4_baza c4_ct"), c.workInsurance) << c.month << c.exempt;
        const std::string exempt =
            declaration.c5.empty() ? "none" : valuesOf(declaration.c5.at(0), "c5_baza c5_ct");
        EXPECT_EQ(exempt, c.exemptWorkInsurance) << c.month << c.exempt;
        EXPECT_EQ(declaration.insured.at(0).a->a_5, c.employeesBase) << c.month << c.exempt;
        // The gross wage fund holds what owes the work insurance, the indemnity that the state bore not.
        EXPECT_EQ(declaration.b.b_brutsalarii, c.employeesBase) << c.month << c.exempt;
        const auto listed =
            employerContributions(office, c.month, db().select<Arhiva1>(inMonth(c.month))).workInsurance;
        EXPECT_EQ(cat(listed.base, " ", listed.amount), c.exempt ? c.exemptWorkInsurance : c.workInsurance)
            << c.month << c.exempt;
    }
}

TEST_F(EmployerSections, FromJanuary2018ADeathAidIsNotDeducted)
{
    workIn({2018, 9});
    archive(5000, [](Arhiva1& row) { row.gr = "1", row.cad = 300; });
    EXPECT_EQ(obligation(declared(), 482), "400 0 0");
}

TEST_F(EmployerSections, ExemptAmountsOutliveARebuildAndAPartialCalculation)
{
    workIn({2019, 3});
    joinConstruction("");
    hire(4000, exempted);
    Sal second = hire(6000, [](Sal& row) { exempted(row), row.gr = "2"; });
    ASSERT_TRUE(calculateMonth(office, user));
    EXPECT_EQ(obligation(declared(), 602), "650 0 650");
    EXPECT_EQ(obligation(declared(), 432), "1000 0 1000");

    second = contract(second.coda);
    second.retrib = 8000;
    store(second);
    ASSERT_TRUE(calculateMonth(office, user, {Selection::Contract, second.coda}));
    EXPECT_EQ(obligation(d112::loadDeclaration(db(), office.month), 602), "780 0 780");

    Transaction tx(db());
    tx.erase<Arhiva1>(where("coda = 1"));
    tx.commit();
    EXPECT_EQ(obligation(declared(), 602), "520 0 520");
    EXPECT_EQ(valuesOf(db().select<X2019>(), "id coda"), Texts({"1 2"}));
}

TEST_F(EmployerSections, ARebuildThatCannotRunLeavesTheEarlierRows)
{
    archive(5000);
    declared();
    archive(3000);
    verifDecl112(office, user, office.month);
    {
        Database other = office.databaseOf(office.company());
        const Transaction held(other);
        EXPECT_EQ(refusalOf([&] { declared(); }), "Datele D112 sunt folosite de alt utilizator!");
    }
    EXPECT_EQ(d112::loadDeclaration(db(), office.month).insured.size(), 1U);
}

} // namespace
} // namespace brv::test
