#include "calculating.h"

#include "inputs/medical/certificates.h"
#include "inputs/medical/indemnity_codes.h"
#include "payroll/archive/closing.h"
#include "payroll/calculation/month_inputs.h"
#include "payroll/calculation/readiness.h"
#include "payroll/calculation/solvers.h"
#include "payroll/calculation/warnings.h"
#include "payroll/legal/period_edits.h"
#include "platform/database/extract.h"
#include "platform/text.h"
#include "tables/months.h"
#include "tables/periods.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

namespace brv::test {
namespace {

struct CalculationRun : Calculating {
    CalculationRun()
    {
        Locm inverse = db().first<Locm>().value();
        inverse.rowid = 0;
        inverse.locm = 2;
        inverse.denloc = "DEPOZIT";
        inverse.fel_calc = "I";
        store(inverse);
    }

    void hireMixedStaff()
    {
        workIn({2024, 3});
        Firma firma = office.firma();
        firma.bifa_cam = 1;
        store(firma);
        hire(12000, [](Sal& row) {
            row.scut_2019 = true;
            row.maj = maj::notTaxPayer;
        });
        hire(1000, [](Sal& row) { row.salm_2019 = 4582; });
        hire(7000, [](Sal& row) { row.dspn = 1000; });
        hire(3300, [](Sal& row) {
            row.locm = 2;
            row.salnet = 3000;
        });
    }

    auto everything() const { return std::pair(rowsOf(Sal::table()), rowsOf(Arhiva1::table())); }

    /// The explanations of the warnings that the calculation gives a stored contract, of one kind or of
    /// every kind, joined by "|".
    std::string warningsOn(const Sal& row, std::optional<calculation::Warnings::Kind> kind = std::nullopt)
    {
        const calculation::MonthInputs inputs(office, db(), where("coda = ?", row.coda));
        calculation::Warnings warnings;
        warnings.examine(inputs.caseOf(row, Pass::Only));
        Texts explanations;
        for (const auto& entry : warnings.nepont().rows)
            if (!kind || entry.find("tip")->number() == int(*kind))
                explanations.push_back(entry.find("tip_explic")->text());
        return join(explanations, "|");
    }
};

/// The explanation of the first warning that the month's review gives a basic contract paying tax
/// on the whole month's hours, with the wage and gross of the case; empty without a warning.
std::string firstWarningOn(Sal row, Month month, int retrib, int salbrut)
{
    row.imp_co = 1;
    row.oel = 1;
    row.retrib = retrib;
    row.salbrut = salbrut;
    calculation::Warnings warnings;
    warnings.review(row, Locm(), month);
    const Report report = warnings.nepont();
    return report.rows.empty() ? "" : report.rows.front().find("tip_explic")->text();
}

TEST_F(CalculationRun, NeitherRepeatingNorTheOrderOfContractsChangesAFigure)
{
    hireMixedStaff();
    std::vector<Sal> staff = db().select<Sal>();
    calculate();
    const auto first = everything();
    calculate();
    EXPECT_TRUE(everything() == first);

    Transaction tx(db());
    tx.erase<Sal>({});
    std::ranges::reverse(staff);
    tx.insert(staff);
    tx.commit();
    calculate();
    EXPECT_TRUE(everything() == first);
}

TEST_F(CalculationRun, TheDeclarationSeesBothPassesAndTheStandardRates)
{
    hireMixedStaff();
    Texts seen;
    declare = [&](Transaction& tx, const Office&, Pass pass, const std::set<int>&) {
        const Arhiva1 row = archived(1);
        seen.push_back(cat(int(pass), ": ", row.strei, " ", row.impozit, " ", row.maj, " ",
                           periodOf<Difproc>(tx, office.month).cas31));
        return Texts{"Eroare D112"};
    };
    calculate();
    EXPECT_EQ(seen, (Texts{"1: 3000 780 0 25.00", "2: 2525 138 64 25.00"}));
    EXPECT_EQ(user.messages, Texts{"Eroare D112"});
    EXPECT_EQ(contract(1).maj, maj::notTaxPayer);
}

// A month calculated again once a later month exists keeps the exemption scheme it was calculated
// with: the builder's 12,000 lei owe CAS 20.25 % on the 10,000 of the cap and 25 % on the rest, 2,525,
// though the scheme was left since.
TEST_F(CalculationRun, AMonthCalculatedAgainKeepsTheExemptionSchemeOfItsTime)
{
    hireMixedStaff();
    calculate();
    workIn({2024, 4});
    calculate();
    Firma firma = office.firma();
    firma.bifa_cam = 0;
    store(firma);
    workIn({2024, 3});
    user.answers = {Answer::Yes};
    calculate();
    EXPECT_EQ(archived(1).strei, 2525);
}

TEST_F(CalculationRun, ASelectionLeavesTheOthersAsTheyWere)
{
    hireMixedStaff();
    calculate();
    Transaction tx(db());
    tx.set<Sal>({{"premii", 100}});
    tx.set<Sal>({{"locm", 2}, {"salnet", 2000}}, where("coda = 2"));
    tx.commit();
    const Query others = where("coda IN (1, 3)");
    const auto before = rowsOf(Arhiva1::table(), others);

    calculate({Selection::Workplace, 2});
    EXPECT_TRUE(rowsOf(Arhiva1::table(), others) == before);
    EXPECT_EQ(db().count<Arhiva1>(), 4) << "the employee who moved is archived once";
    EXPECT_EQ(archived(2).restpl, 2000);

    calculate({Selection::Contract, 1});
    EXPECT_EQ(archived(1).salbrut, 12100);
    EXPECT_EQ(archived(3).premii, 0);
    EXPECT_EQ(contract(3).salbrut, archived(3).salbrut);
}

TEST_F(CalculationRun, WhatStopsARunChangesNothing)
{
    hireMixedStaff();
    const auto before = everything();
    const auto refusal = [&] { return refusalOf([&] { calculate(); }); };

    declare = [](Transaction&, const Office&, Pass pass, const std::set<int>&) {
        return pass == Pass::WithExemption ? throw Refusal("A doua trecere") : Texts();
    };
    EXPECT_EQ(refusal(), "A doua trecere");

    Difproc last = db().first<Difproc>(orderBy("datamin desc")).value();
    last.datamax = "202701";
    store(last);
    workIn({2027, 1});
    EXPECT_EQ(refusal(), "Nu exista parametri legali pentru aceasta luna !");

    store(Valid{office.soc, office.month.ln()});
    EXPECT_EQ(refusal(), "Luna a fost inchisa! Nu se pot reface calculele.");
    EXPECT_EQ(calcSal(office), Hindrance::MonthClosed);

    EXPECT_TRUE(everything() == before);
    EXPECT_EQ(std::ranges::count(user.notes, "Calcul terminat"), 0);
}

TEST_F(CalculationRun, ABusyDatabaseIsNotTakenForADamagedOne)
{
    hire(5000);
    Database other = office.databaseOf(office.company());
    const Transaction held(other);
    EXPECT_EQ(calcSal(office), Hindrance::InUse);
    EXPECT_TRUE(has(refusalOf([&] { calculate(); }), "Nu se pot deschide fisierele!"));
    EXPECT_FALSE(db().exists<Arhiva1>());
}

TEST_F(CalculationRun, LaterMonthsAreAskedAboutOnce)
{
    hireMixedStaff();
    calculate();
    workIn({2024, 2});
    user.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(calculate());
    EXPECT_FALSE(db().exists<Arhiva1>(inMonth(office.month)));
    EXPECT_TRUE(calculate());
    EXPECT_EQ(user.messages.size(), 2u);
    EXPECT_EQ(db().count<Arhiva1>(), 8);
}

TEST_F(CalculationRun, ContractsWithoutPayAreWarnedAboutAndNotArchivedAsPaid)
{
    workIn({2026, 3});
    const auto idle = [](Sal& row) {
        row.oel = 0;
        row.salbrut = 777;
    };
    hire(4050, [](Sal& row) {
        row.cad2 = 300;
        row.premii = 251;
        row.imp_co = 0;
    });
    hire(5000, [&](Sal& row) {
        idle(row);
        row.locm = 2;
        row.dspn = row.salnet = 3000;
    });
    hire(5000, [&](Sal& row) {
        idle(row);
        row.data_ang = {2026, 3, 31};
    });
    hire(5000, [](Sal& row) {
        row.norma = false;
        row.tcimp1 = 0;
    });
    hire(5000, [](Sal& row) {
        row.cm = "PS";
        row.tipcps = 4;
    });
    // Gone last month, and not yet marked as left: nothing to warn of in this one.
    hire(5000, [&](Sal& row) {
        idle(row);
        row.nume = "PLECAT";
        row.data_plec = {2026, 2, 27};
    });
    calculate();

    EXPECT_EQ(db().count<Arhiva1>(), 1);
    EXPECT_EQ(db().count<Arhiva1>(Query().onlyDeleted()), 1);
    EXPECT_EQ(contract(2).salbrut, 777);
    EXPECT_EQ(contract(2).retrib, 5000);
    EXPECT_EQ(contract(3).salbrut + archived(3).salbrut, 0);

    ASSERT_EQ(user.printouts.size(), 1u);
    std::string rest = user.printouts[0].text;
    for (const char* next : {"000003", "Pontaj gol!", "000002", "Nimic de calculat", "000003", "000002",
                             "Norma de ore este 0", "000004", "Casa de sanatate necompletata!", "300 lei"}) {
        ASSERT_TRUE(has(rest, next));
        rest.erase(0, rest.find(next));
    }
    EXPECT_FALSE(has(user.printouts[0].text, "PLECAT")) << user.printouts[0].text;
}

// The tax-free part is due from 2023 at the minimum wage of a full-time basic contract: 3000 lei
// in January 2023, 3300 up to June 2024, 3700 from July 2024, 4050 in 2025 and up to June 2026,
// 4325 from July 2026; 200 lei up to a gross of 4000, 300 from July 2024, up to 4300 from 2025.
TEST(CalculationWarnings, AMissingTaxFreeAmountIsWarnedAboutWhereTheLawGivesOne)
{
    const struct {
        Month month;
        int retrib, salbrut;
        std::string_view amount;
        bool fullTime = true;
    } cases[] = {
        {{2022, 12}, 2550, 2550, ""},    {{2023, 1}, 3000, 3000, "200"}, {{2023, 1}, 3001, 3001, ""},
        {{2024, 6}, 3300, 3300, "200"},  {{2024, 7}, 3700, 4000, "300"}, {{2024, 12}, 3700, 4001, ""},
        {{2024, 12}, 3700, 4000, "300"}, {{2025, 1}, 4050, 4300, "300"}, {{2025, 1}, 4050, 4301, ""},
        {{2026, 6}, 4050, 4050, "300"},  {{2026, 7}, 4050, 4050, ""},    {{2026, 7}, 4325, 4600, "200"},
        {{2026, 12}, 4325, 4325, "200"}, {{2027, 1}, 4325, 4325, ""},    {{2026, 3}, 4050, 4050, "", false},
    };
    for (const auto& c : cases) {
        Sal row = newContract();
        row.norma = c.fullTime;
        const std::string wanted =
            c.amount.empty() ? "" : cat("Are dreptul la ", c.amount, " lei suma neimpozabila");
        EXPECT_EQ(firstWarningOn(row, c.month, c.retrib, c.salbrut), wanted)
            << c.month << " " << c.retrib << " " << c.salbrut;
    }
}

// Both sides of each limit of the tax-free part of the minimum wage.
TEST(CalculationWarnings, QuestionATaxFreeAmountOnlyWhereItsLimitHolds)
{
    const struct {
        Month month;
        int retrib, salbrut;
        std::string_view amount;
    } cases[] = {
        {{2025, 12}, 4050, 4301, ""}, {{2026, 1}, 4050, 4301, "300"},  {{2026, 6}, 4050, 4300, ""},
        {{2026, 6}, 4051, 4400, ""},  {{2026, 7}, 4050, 4400, ""},     {{2026, 7}, 4325, 4601, "200"},
        {{2026, 12}, 4325, 4600, ""}, {{2026, 12}, 4325, 4601, "200"}, {{2027, 1}, 4325, 4601, ""},
    };
    for (const auto& c : cases) {
        Sal row = newContract();
        row.cad2 = 200;
        const std::string wanted =
            c.amount.empty() ? "" : cat("Nu are dreptul la ", c.amount, " lei suma neimpozabila!");
        EXPECT_EQ(firstWarningOn(row, c.month, c.retrib, c.salbrut), wanted)
            << c.month << " " << c.retrib << " " << c.salbrut;
    }
}

// The unemployment budget bore the idle days of 2020-03 to 2022-03 (OUG 30/2020 art. XI, OUG 2/2022),
// whose indemnity a month pays for the month before or the one before that: an indemnity of the state
// typed in any other month since the D112 began is one that nobody repays.
TEST(CalculationWarnings, AnIdleDaysIndemnityOfTheStateIsQuestionedOutsideItsScheme)
{
    const struct {
        Month month;
        bool questioned;
    } cases[] = {
        {{2010, 12}, false}, {{2011, 1}, true},  {{2020, 3}, true}, {{2020, 4}, false},
        {{2021, 12}, false}, {{2022, 5}, false}, {{2022, 6}, true}, {{2024, 5}, true},
    };
    for (const auto& c : cases) {
        Sal row = newContract();
        row.som32 = 1000;
        const std::string wanted =
            c.questioned ? "1000 lei: bugetul de somaj a suportat doar zilele din 03/2020 - 03/2022" : "";
        EXPECT_EQ(firstWarningOn(row, c.month, 3000, 3000), wanted) << c.month;
    }
}

// The law of 2027 is not known: the user closes the open period of 2026 and enters a minimum wage of
// 5000 lei and a health percent of 12 from 2027-01. A figure typed over the program's in a period of
// known months counts for nothing, in 2026 or after.
TEST_F(CalculationRun, FiguresEnteredFor2027AreUsedThereAndKeptByARunOf2026)
{
    Difproc open = db().first<Difproc>(orderBy("datamin desc")).value();
    Difproc next = open;
    open.datamax = "202701";
    open.salminim = 4800;
    open.cas31 = 1;
    store(open);
    next.rowid = 0;
    next.datamin = "202701";
    next.salminim = 5000;
    next.sanom = 12;
    next.cas31 = 0;
    store(next);
    hire(5000);

    // 2026-12: 4325 lei, 10 %; 5000 is 675 above it, 14 steps: 20 % - 7 % of 4325 = 562.
    // 2027-01: 20 % x 5000 = 1000; CAS carried, 25 %; CASS 12 % x 5000 = 600.
    const struct {
        Month month;
        int deduction, cas, cass, salminim, cas31;
    } cases[] = {{{2026, 12}, 562, 1250, 500, 4325, 25}, {{2027, 1}, 1000, 1250, 600, 5000, 0}};
    for (const auto& c : cases) {
        workIn(c.month);
        Sal row = contract(1);
        row.oel = office.zilel * 8;
        store(row);
        calculate();
        EXPECT_EQ(archived(1).deducere, c.deduction) << c.month;
        EXPECT_EQ(archived(1).strei, c.cas) << c.month;
        EXPECT_EQ(archived(1).fdsanimp, c.cass) << c.month;
        EXPECT_EQ(periodOf<Difproc>(db(), c.month).salminim, c.salminim) << c.month;
        EXPECT_EQ(periodOf<Difproc>(db(), c.month).cas31, c.cas31) << c.month;
    }
    EXPECT_EQ(periodOf<Difproc>(db(), {2027, 1}).sanom, 12);
}

TEST_F(CalculationRun, AMonthAfterTheKnownLawSaysWhatItCarriesOver)
{
    hire(5000);
    workIn({2026, 12});
    calculate();
    EXPECT_TRUE(user.messages.empty()) << user.messages.front();

    workIn({2027, 1});
    Sal row = contract(1);
    row.oel = office.zilel * 8;
    store(row);
    calculate();
    ASSERT_EQ(user.messages.size(), 1u);
    const std::string& notice = user.messages.front();
    for (const char* piece :
         {"legea lunii 01/2027", "ultima luna cunoscuta este 12/2026", "salariul minim 4.325 lei",
          "CAS angajat 25 %", "CASS angajat 10 %", "suma netaxabila din salariul minim 200 lei",
          "asigurarea pentru munca 2,25 %", "Intretinere / Setari"})
        EXPECT_TRUE(has(notice, piece));

    // "Adauga" makes a period of zeros; entered in it, the health percent is no longer carried over,
    // and is the one used: 12 % x 5000 = 600.
    Transaction tx(db());
    const RowId added = addRatesPeriod(tx, office.month);
    tx.set<Difproc>({{"sanom", 12}}, where("rowid = ?", added));
    tx.commit();
    user.messages.clear();
    calculate();
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_FALSE(has(user.messages.front(), "CASS angajat"));
    EXPECT_TRUE(has(user.messages.front(), "salariul minim 4.325 lei"));
    EXPECT_EQ(archived(1).fdsanimp, 600);
}

TEST_F(CalculationRun, EveryUsualNetIsMetExactly)
{
    using namespace calculation;
    const MonthInputs inputs(office, db(), {});
    const PayCase start = inputs.caseOf(hire(4050), Pass::Only);
    PayCase direct = start;
    for (int net = 2000; net <= 8000; ++net) {
        direct.row.retrib = calc_i(start, net).amount;
        ASSERT_EQ(calculs(direct).restpl, net);
    }
}

TEST_F(CalculationRun, ANetOutOfReachIsReported)
{
    // No wage changes the pay of a month without paid hours.
    hire(4050, [](Sal& row) {
        row.locm = 2;
        row.salnet = 100;
        row.oel = 0;
        row.zcfs = 21;
    });
    calculate();
    EXPECT_TRUE(has(join(user.notes, "\n"), "ION : BLOCAT !\r\n(diferente sume dupa 10 calcule: -100 lei)"));
    EXPECT_TRUE(has(user.printouts.at(0).text, "Netul difera cu -100 lei"));
    EXPECT_EQ(contract(1).retrib, 4050);
}

// March 2025: a bonus of 5100 alone nets 5100 - 1275 CAS - 510 CASS - 293 tax = 3022, the tax on
// 3315 less a deduction of 810 - 21 steps of 20.25 = 385.
TEST_F(CalculationRun, ABonusThatPaysMoreThanTheWantedNetLeavesTheWageAtZero)
{
    const struct {
        int salnet;
        bool paysAWage;
        const char* warning;
    } cases[] = {
        {2000, false, "Fara salariu netul depaseste cu 1022 lei"},
        {3022, false, nullptr},
        {3500, true, nullptr},
    };
    for (const auto& c : cases)
        hire(4050, [&](Sal& row) {
            row.locm = 2;
            row.premii = 5100;
            row.salnet = c.salnet;
        });
    calculate();
    int coda = 0;
    for (const auto& c : cases) {
        ++coda;
        EXPECT_EQ(contract(coda).retrib > 0, c.paysAWage) << c.salnet;
        EXPECT_EQ(archived(coda).restpl, std::max(c.salnet, 3022)) << c.salnet;
    }
    const std::string printed = user.printouts.empty() ? "" : user.printouts[0].text;
    EXPECT_TRUE(has(printed, cases[0].warning));
    EXPECT_FALSE(has(printed, "ANGAJAT000002") || has(printed, "ANGAJAT000003"));
}

// March 2025 has 21 working days, 168 hours.
TEST_F(CalculationRun, InputsThatCannotBeRightAreWarnedAbout)
{
    using namespace calculation;
    const struct {
        const char* name;
        std::function<void(Sal&)> adjust;
        std::string warnings;
    } cases[] = {
        {"160 hours, 3 days of holiday and 5 ill: 224 hours",
         [](Sal& row) { row.oel = 160, row.zco = 3, row.zcmfp = 5; },
         "224 ore lucrate si absente, norma 168|Media CO: 0 luni din 3, fara venituri anterioare"},
        {"128 hours and 5 days of unpaid leave", [](Sal& row) { row.oel = 128, row.zcfs = 5; }, ""},
        {"the whole month and overtime", [](Sal& row) { row.osup100 = 10, row.osup50 = 4; }, ""},
        {"overtime also among the hours worked, as the bonus alone is paid apart",
         [](Sal& row) { row.oel = 182, row.osup100 = 10, row.osup50 = 4; }, ""},
        {"more hours worked than the norm and the overtime",
         [](Sal& row) { row.oel = 183, row.osup100 = 10, row.osup50 = 4; },
         "183 ore lucrate si absente, norma 168"},
        {"hired on the 17th, the whole month typed",
         [](Sal& row) {
             row.data_ang = {2025, 3, 17};
         },
         "168 ore pontate, angajat 11 zile"},
        {"hired on the 17th, its 11 days",
         [](Sal& row) {
             row.data_ang = {2025, 3, 17}, row.oel = 88;
         },
         ""},
        {"leaving on the 14th, a day more",
         [](Sal& row) {
             row.data_plec = {2025, 3, 14}, row.oel = 88;
         },
         "88 ore pontate, angajat 10 zile"},
        {"leaving on the 14th, its 10 days",
         [](Sal& row) {
             row.data_plec = {2025, 3, 14}, row.oel = 80;
         },
         ""},
        {"leaving on the 14th, its 10 days and 4 hours of overtime",
         [](Sal& row) {
             row.data_plec = {2025, 3, 14}, row.oel = 84, row.osup100 = 4;
         },
         ""},
        {"a basic contract without coefficient", [](Sal& row) { row.coef = 0; },
         "Coeficient de deducere sub 1 (Calc coef)"},
        // Law 165/2018 art. 2: a meal ticket for each day worked.
        {"a ticket for each working day", [](Sal& row) { row.nrtic = 21; }, ""},
        {"tickets for 5 days of unpaid leave too",
         [](Sal& row) { row.oel = 128, row.zcfs = 5, row.nrtic = 21; },
         "21 tichete de masa, 16 zile lucrate"},
        // A day worked is a day of the norm: the help types overtime among the hours worked and again in
        // its box, and 8 hours of it make no day.
        {"overtime earns no ticket of its own",
         [](Sal& row) { row.oel = 176, row.osup100 = 8, row.nrtic = 22; },
         "22 tichete de masa, 21 zile lucrate"},
        {"hours of overtime do not round the days worked up beside a week ill",
         [](Sal& row) { row.oel = 124, row.osup100 = 12, row.zcmfp = 3, row.zcmcas = 4, row.nrtic = 15; },
         "15 tichete de masa, 14 zile lucrate"},
        // The daily timesheet may type overtime beside the hours worked ("neinclus in ore ef. lucr.").
        {"a whole month's tickets beside overtime typed apart",
         [](Sal& row) { row.oel = 168, row.osup100 = 16, row.osup50 = 8, row.nrtic = 21; }, ""},
        {"a ticket on a part-time contract's every day",
         [](Sal& row) { row.norma = false, row.tcimp1 = 4, row.oel = 84, row.nrtic = 21; }, ""},
        {"a second contract without coefficient", [](Sal& row) { row.cm = "CF", row.coef = 0; }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Sal row = hire(5000, c.adjust);
        EXPECT_EQ(warningsOn(row), c.warnings);
    }
}

// The minimum wage rose from 4050 to 4325 lei in July 2026; a full day's wage is held to it, a part
// time one is not.
TEST_F(CalculationRun, AFullTimeWageUnderTheMonthsMinimumIsWarnedAbout)
{
    using namespace calculation;
    const struct {
        Month month;
        int wage;
        bool fullTime;
        const char* warning;
    } cases[] = {
        {{2026, 6}, 4050, true, ""},
        {{2026, 7}, 4050, true, "Salar de incadrare 4050 lei, salariul minim 4325 lei"},
        {{2026, 7}, 4324, true, "Salar de incadrare 4324 lei, salariul minim 4325 lei"},
        {{2026, 7}, 4325, true, ""},
        {{2026, 7}, 2500, false, ""},
    };
    for (const auto& c : cases) {
        workIn(c.month);
        const Sal row = hire(c.wage, [&](Sal& row) {
            row.norma = c.fullTime, row.tcimp1 = 4;
            row.oel = c.fullTime ? 0 : 4 * 22;
            row.minrealiz = 0;
        });
        EXPECT_EQ(warningsOn(row, Warnings::BelowMinimumWage), c.warning) << c.month << " " << c.wage;
    }
}

// December 2026's advances: the opening of the settlement month keeps November's, which only the
// advance month's opening, a new advance or one typed makes December's.
TEST_F(CalculationRun, AnAdvanceOfTheMonthBeforeIsWarnedAbout)
{
    using namespace calculation;
    workIn({2026, 12});
    const struct {
        int avans, month;
        const char* warning;
    } cases[] = {
        {1000, Month{2026, 11}.serial(), "Avans 1000 lei din luna 11/2026"},
        {1000, Month{2026, 12}.serial(), ""},
        {0, Month{2026, 11}.serial(), ""},
        // Stored before the program knew the month of an advance.
        {1000, 0, ""},
    };
    for (const auto& c : cases) {
        const Sal row = hire(5000, [&](Sal& row) { row.avans = c.avans, row.luna_avans = c.month; });
        EXPECT_EQ(warningsOn(row, Warnings::AdvanceOfAnotherMonth), c.warning) << c.avans << " " << c.month;
    }
}

// July 2026, 23 working days: a half-time pensioner at 2500 lei is raised to the minimum base of
// 4325 - 200 = 4125 lei, by 406 lei of CAS (25 %: 1031 - 625) and 163 of health (10 %: 413 - 250),
// unless he is excepted.
TEST_F(CalculationRun, APensionerRaisedToTheMinimumBaseIsProposedHisExceptionReason)
{
    workIn({2026, 7});
    const struct {
        const char *name, *san;
        bool admin1;
        int motivexc;
        const char* warning;
    } cases[] = {
        {"FARAEXCEPTIE", "", false, 0, "Baza minima: CAS +406, CASS +163 lei. Motiv 4?"},
        {"FARAMOTIV", "", true, 0, "Exceptie fara motiv. Motiv 4?"},
        {"VARSTA", "", true, 4, nullptr},
        {"ALTMOTIV", "", false, 3, nullptr},
        {"SALARIAT", "D", false, 0, nullptr},
    };
    for (const auto& c : cases)
        hire(2500, [&](Sal& row) {
            row.nume = c.name;
            row.norma = false, row.tcimp1 = 4, row.oel = 4 * 23;
            row.san = c.san, row.admin1 = c.admin1, row.motivexc = c.motivexc;
        });
    ASSERT_TRUE(calculate());
    const std::string printed = user.printouts.at(0).text;
    for (const auto& c : cases) {
        const std::string line = cat(c.name, " ION ECONOMIST ", c.warning ? c.warning : "");
        EXPECT_EQ(has(printed, c.warning ? line : cat(c.name, " ")).operator bool(), c.warning != nullptr)
            << line << "\n"
            << printed;
    }
}

// July 2026: 200 lei of the minimum wage of 4325 are free of tax and contributions on a full time
// basic function at that wage; a half time contract at 2500 lei keeps its whole wage in its bases.
TEST_F(CalculationRun, ATaxFreePartThatTheContractCannotHaveIsNotTaken)
{
    workIn({2026, 7});
    const int due = hire(4325, [](Sal& row) { row.cad2 = 200; }).coda;
    const int refused = hire(2500, [](Sal& row) {
                            row.norma = false, row.tcimp1 = 4, row.oel = 4 * 23;
                            row.cad2 = 200;
                        }).coda;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(cat(contract(due).cad2, " ", archived(due).cad2, " ", archived(due).abc), "200 200 4125");
    EXPECT_EQ(cat(contract(refused).cad2, " ", archived(refused).cad2, " ", archived(refused).abc),
              "0 0 2500");
    const std::string printed = user.printouts.at(0).text;
    EXPECT_TRUE(has(printed, "Suma neimpozabila neacordata"));
    EXPECT_TRUE(has(printed, "Suma neimpozabila de 200 lei: se acorda doar la"));
}

// A certificate keeps the contract away on each of its working days, also on the first one, which
// OUG 91/2025 leaves unpaid for certificates issued from February 2026 to December 2027 and the
// totals of the certificate leave out. Monday to Friday away and one day too many worked: the
// hours pass the norm by 8 on either side of both ends of the rule. Before 2006 code 1 is child
// raising, whose fund days the totals carry as child care: two weeks away count 10 days, not 15.
TEST_F(CalculationRun, HoursBesideACertificateCountItsUnpaidDay)
{
    using namespace calculation;
    const struct {
        Date monday;
        int length, zcmfp, away;
    } cases[] = {{{2005, 12, 5}, 12, 5, 10},
                 {{2026, 1, 12}, 5, 5, 5},
                 {{2026, 2, 9}, 5, 4, 5},
                 {{2027, 12, 6}, 5, 4, 5},
                 {{2028, 1, 10}, 5, 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monday);
        workIn(c.monday.yearMonth());
        for (const int daysWorked : {office.zilel - c.away, office.zilel - c.away + 1}) {
            Sal row = hire(5000, [&](Sal& row) { row.oel = daysWorked * 8; });
            Concmed certificate{.coda = row.coda,
                                .luna = office.month.serial(),
                                .data = c.monday,
                                .data2 = c.monday,
                                .data3 = c.monday + (c.length - 1),
                                .tip = medical::code::ordinaryIllness,
                                .loc = medical::FamilyDoctor,
                                .medie = 200,
                                .procent = 75};
            medical::Settlement(Calendar(db()), office.month, {}).startChanged(certificate);
            store(certificate);
            medical::totalsIn({certificate}, office.month).writeInto(row);
            store(row);
            EXPECT_EQ(row.zcmfp, c.zcmfp);

            const bool beyond = daysWorked + c.away > office.zilel;
            EXPECT_EQ(warningsOn(row, Warnings::TimeBeyondNorm),
                      beyond
                          ? cat((office.zilel + 1) * 8, " ore lucrate si absente, norma ", office.zilel * 8)
                          : "");
        }
    }
}

// In 2024-01 to 2024-04 each calculation dates again the certificates that end from 2024-01 on, those of
// the months before among them; a month closed meanwhile keeps its certificates as they were.
TEST_F(CalculationRun, AClosedMonthsCertificatesDoNotStopTheMonthAfter)
{
    const Month january{2024, 1}, february{2024, 2};
    workIn(january);
    const Sal row = hire(5000);
    store(Concmed{.coda = row.coda,
                  .luna = january.serial(),
                  .data = {2024, 1, 15},
                  .data2 = {2024, 1, 15},
                  .data3 = {2024, 1, 19},
                  .tip = medical::code::sickChild,
                  .loc = medical::FamilyDoctor,
                  .medie = 200,
                  .procent = 85});
    ASSERT_TRUE(calculate());
    const auto certificates = rowsOf(Concmed::table());
    closeMonth(office, january);

    workIn(february);
    user.messages.clear();
    EXPECT_TRUE(calculate());
    EXPECT_EQ(user.messages, Texts{});
    EXPECT_TRUE(db().exists<Arhiva1>(inMonth(february)));
    EXPECT_TRUE(rowsOf(Concmed::table()) == certificates);
}

// A holiday pay rests on the three months before, a first certificate on six of the twelve before.
TEST_F(CalculationRun, AnAverageOfTooFewMonthsIsWarnedAboutUnlessIncomesAreTyped)
{
    using namespace calculation;
    const Month march = office.month;
    const auto archive = [&](const Sal& row, int months) {
        for (int back = 1; back <= months; ++back) {
            Arhiva1 earlier{row, (march - back).year, (march - back).month};
            earlier.rowid = 0;
            store(earlier);
        }
    };
    const struct {
        const char* name;
        int archivedMonths;
        bool typed, ill, continued;
        std::string warning;
    } cases[] = {
        {"holiday after two months", 2, false, false, false,
         "Media CO: 2 luni din 3, fara venituri anterioare"},
        {"holiday after three", 3, false, false, false, ""},
        {"holiday after two, the third typed", 2, true, false, false, ""},
        {"illness after five months", 5, false, true, false,
         "Media CM: 5 luni din 6, fara venituri anterioare"},
        {"illness after six", 6, false, true, false, ""},
        {"a continued illness", 1, false, true, true, ""},
        {"illness after five, one typed", 5, true, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sal row = hire(5000, [&](Sal& row) {
            row.salbrut = 5000;
            if (!c.ill)
                row.zco = 1, row.oel = 160;
        });
        archive(row, c.archivedMonths);
        if (c.typed)
            store(Venant{.coda = row.coda,
                         .luna = (march - 3).month,
                         .an = (march - 3).year,
                         .zile = 20,
                         .salar = 5000,
                         .zreal = 20,
                         .realiz = 5000});
        if (c.ill)
            store(Concmed{.coda = row.coda, .luna = march.serial(), .contin = c.continued});
        const MonthInputs inputs(office, db(), where("coda = ?", row.coda));
        Warnings warnings;
        warnings.examine(inputs.caseOf(row, Pass::Only));
        const auto rows = warnings.nepont().rows;
        const std::string shown = rows.empty() ? "" : rows.front().find("tip_explic")->text();
        EXPECT_EQ(shown.substr(0, c.warning.size()), c.warning);
        EXPECT_EQ(rows.empty(), c.warning.empty());
    }
}

TEST_F(CalculationRun, SolvingAgainChangesAWageOnlyToComeCloser)
{
    using namespace calculation;
    const MonthInputs inputs(office, db(), {});
    // With two bonuses a leu of wage can bring two of net, which skips some.
    PayCase c = inputs.caseOf(hire(4050, [](Sal& row) { row.vech = row.sfid = 25; }), Pass::Only);
    int missed = 0;
    for (int net = 4000; net <= 4300; ++net) {
        const Solution first = calc_i(c, net);
        c.row.retrib = first.amount;
        const Solution second = calc_i(c, net);
        missed += first.miss != 0;
        EXPECT_TRUE(second.amount == first.amount || abs(second.miss) < abs(first.miss)) << net;
    }
    EXPECT_GT(missed, 0);
}

struct ArchiveBackup : CalculationRun {
    ArchiveBackup()
    {
        hire(5000);
        hire(5000, [](Sal& row) {
            row.oel = 0;
            row.data_plec = {2025, 3, 1};
        });
        calculate();
    }

    Path file() const { return Office::databaseIn(office.companyFolder()); }
    Path backup() const { return office.companyFolder() / "arhiva.db"; }

    /// The first value that the statement gives.
    std::int64_t behindItsBack(const char* sql) const
    {
        sqlite3* connection = nullptr;
        sqlite3_stmt* statement = nullptr;
        sqlite3_open(file().c_str(), &connection);
        sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
        sqlite3_step(statement);
        const std::int64_t value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        return value;
    }
};

TEST_F(ArchiveBackup, AMissingArchiveComesBackWithItsDeletedRowsAndNothingElse)
{
    const auto rows = rowsOf(Arhiva1::table());
    EXPECT_TRUE(calcSal(office, user));
    hire(6000);
    behindItsBack("DROP TABLE arhiva1");

    EXPECT_TRUE(calcSal(office, user));
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_NE(user.messages[0].find("ale lunilor: 03/2025."), std::string::npos) << user.messages[0];
    EXPECT_TRUE(rowsOf(Arhiva1::table()) == rows);
    EXPECT_EQ(db().count<Sal>(), 3);
}

TEST_F(ArchiveBackup, ADamagedArchiveIsRestoredOnlyFromABackup)
{
    const auto rows = rowsOf(Arhiva1::table());
    const Path aside = installation.path / "aside.db";
    EXPECT_EQ(calcSal(office), std::nullopt);
    rename(backup(), aside);

    const std::int64_t page = behindItsBack("SELECT rootpage FROM sqlite_master WHERE name = 'arhiva1'");
    std::fstream(file(), std::ios::in | std::ios::out | std::ios::binary)
            .seekp((page - 1) * behindItsBack("PRAGMA page_size"))
        << std::string(100, '\xFF');
    office.schimbaDir(office.company());
    EXPECT_EQ(calcSal(office), Hindrance::ArchiveDamaged);

    rename(aside, backup());
    EXPECT_TRUE(calcSalForContract(office, user));
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_TRUE(user.messages[0].starts_with("Eroare reparata\n")) << user.messages[0];
    EXPECT_TRUE(rowsOf(Arhiva1::table()) == rows);
    EXPECT_TRUE(isSound(db(), Sal::table()));
    EXPECT_TRUE(calculate());
}

// A page of May's rows is damaged after November was calculated again, one contract renamed and another
// gone. What can be read stands; the copy gives back May's lost rows and nothing else, and says so.
TEST_F(ArchiveBackup, ADamagedPageTakesFromTheCopyOnlyWhatCannotBeRead)
{
    const Month may{2025, 5}, november{2025, 11};
    const auto archive = [&](int coda, Month month, const std::string& name) {
        Sal contract = db().first<Sal>().value();
        contract.coda = coda;
        contract.nume = name;
        keepInArchive(contract, month);
    };
    const auto namesIn = [&](Month month) {
        std::multiset<std::string> names;
        for (const Arhiva1& row : db().select<Arhiva1>(inMonth(month).withDeleted()))
            names.insert(row.nume);
        return names;
    };
    std::multiset<std::string> mayNames;
    for (int coda = 1; coda <= 200; ++coda)
        mayNames.insert(cat("MAIROW", zeroFata(coda, 3)));
    for (const std::string& name : mayNames)
        archive(std::stoi(name.substr(6)), may, name);
    for (int coda = 1; coda <= 5; ++coda)
        archive(coda, november, cat("NOI", coda));
    store(Valid{.firma = office.soc, .ln = may.ln()});
    ASSERT_EQ(calcSal(office), std::nullopt);
    {
        Transaction tx(db());
        tx.erase<Arhiva1>(inMonth(november));
        tx.commit();
    }
    for (const auto& [coda, name] : {std::pair{1, "NOU1"}, {2, "NOI2"}, {3, "NOI3"}, {4, "NOI4"}})
        archive(coda, november, name);
    const auto march = rowsOf(Arhiva1::table(), inMonth(office.month));

    // The table's page that holds one of May's rows, not an index's.
    const std::string bytes = readFile(file()).value();
    const std::size_t pageSize = std::size_t(behindItsBack("PRAGMA page_size"));
    std::size_t damaged = bytes.size();
    for (std::size_t page = pageSize; page < bytes.size(); page += pageSize)
        if (bytes[page] == '\x0D' && bytes.substr(page, pageSize).find("MAIROW100") != std::string::npos)
            damaged = page;
    ASSERT_LT(damaged, bytes.size());
    std::fstream(file(), std::ios::in | std::ios::out | std::ios::binary).seekp(long(damaged))
        << std::string(8, '\xFF');
    office.schimbaDir(office.company());

    EXPECT_TRUE(calcSal(office, user));
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_TRUE(user.messages[0].starts_with("Eroare reparata\n")) << user.messages[0];
    EXPECT_NE(user.messages[0].find("ale lunilor: 05/2025 (luna inchisa)."), std::string::npos)
        << user.messages[0];
    EXPECT_NE(user.messages[0].find(writtenAt(backup())), std::string::npos) << user.messages[0] << "|";
    EXPECT_TRUE(isSound(db(), Arhiva1::table()));
    EXPECT_EQ(namesIn(may), mayNames);
    EXPECT_EQ(namesIn(november), (std::multiset<std::string>{"NOU1", "NOI2", "NOI3", "NOI4"}));
    EXPECT_TRUE(rowsOf(Arhiva1::table(), inMonth(office.month)) == march);
}

// The working month calculated again after its copy: its new rows take the keys of the old ones, so a
// damaged page of them is filled from the copy with rows older than those lost, and the user must hear it.
TEST_F(ArchiveBackup, TheWorkingMonthMendedFromItsCopyIsToBeCalculatedAgain)
{
    for (int i = 0; i < 40; ++i)
        hire(5000);
    calculate();
    {
        Transaction tx(db());
        Sal renamed = contract(1);
        renamed.nume = "NUMENOU";
        tx.update(renamed, "nume");
        tx.commit();
    }
    ASSERT_EQ(calcSal(office), std::nullopt);
    calculate();

    // The first leaf of the archive's table, under its root: the lowest keys, the renamed contract's among
    // them, and not the last page, so that the damage ends below the copy's last key.
    const std::string bytes = readFile(file()).value();
    const std::size_t pageSize = std::size_t(behindItsBack("PRAGMA page_size"));
    const auto at = [&](std::size_t offset, int size) {
        std::size_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[offset + std::size_t(i)]);
        return value;
    };
    const std::size_t root =
        std::size_t(behindItsBack("SELECT rootpage FROM sqlite_master WHERE name = 'arhiva1'") - 1) *
        pageSize;
    ASSERT_EQ(bytes[root], '\x05');
    const std::size_t damaged = (at(root + at(root + 12, 2), 4) - 1) * pageSize;
    ASSERT_NE(bytes.substr(damaged, pageSize).find("NUMENOU"), std::string::npos);
    ASSERT_LT(damaged, bytes.size());
    std::fstream(file(), std::ios::in | std::ios::out | std::ios::binary).seekp(long(damaged))
        << std::string(8, '\xFF');
    office.schimbaDir(office.company());

    EXPECT_TRUE(calcSal(office, user));
    ASSERT_FALSE(user.messages.empty());
    EXPECT_NE(user.messages[0].find("ale lunilor: 03/2025."), std::string::npos) << user.messages[0];
    EXPECT_NE(user.messages[0].find("Luna 03/2025 s-a calculat dupa copie: din copie ea are datele de "
                                    "dinainte. Recalculati-o."),
              std::string::npos)
        << user.messages[0];
}

// A closed month can only grow: rows that it lost behind the program's back, where every page still
// reads, come back from the copy. Those that its user took out while he had it reopened stay out.
TEST_F(ArchiveBackup, AClosedMonthGetsBackOnlyTheRowsThatItLostWhileClosed)
{
    const Month february{2025, 2};
    for (const int coda : {1, 2})
        keepInArchive(contract(coda), february);
    closeMonth(office, february);
    ASSERT_EQ(calcSal(office), std::nullopt);
    const auto rows = rowsOf(Arhiva1::table());
    behindItsBack("DELETE FROM arhiva1 WHERE an = 2025 AND luna = 2 AND coda = 2");

    EXPECT_TRUE(calcSal(office, user));
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_NE(user.messages[0].find("ale lunilor: 02/2025 (luna inchisa)."), std::string::npos)
        << user.messages[0];
    EXPECT_TRUE(rowsOf(Arhiva1::table()) == rows);

    user.messages.clear();
    reopenMonth(office, february);
    {
        Transaction tx(db());
        tx.erase<Arhiva1>(inMonth(february).is("coda", 2));
        tx.commit();
    }
    closeMonth(office, february);
    EXPECT_TRUE(calcSal(office, user));
    EXPECT_EQ(user.messages, Texts{});
    EXPECT_EQ(db().count<Arhiva1>(inMonth(february).withDeleted()), 1);
}

TEST_F(ArchiveBackup, AFailedCopyIsReportedAndDoesNotStopTheMonth)
{
    makeFolder(backup() / "in the way");
    EXPECT_TRUE(calcSal(office, user));
    EXPECT_EQ(user.messages, Texts{"Eroare in salvarea temporara a datelor"});
}

} // namespace
} // namespace brv::test
