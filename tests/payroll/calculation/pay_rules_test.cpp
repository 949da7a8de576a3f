#include "calculating.h"

#include "payroll/calculation/contribution_bases.h"
#include "payroll/calculation/contributions.h"
#include "payroll/calculation/person_contributions.h"
#include "tables/medical.h"

namespace brv::test {
namespace {

using PayRules = Calculating;

// 21 working days: 4200 lei are 200 a day and 25 an hour.
constexpr Month march = {2025, 3};

// clang-format off
TEST_F(PayRules, HoursAndBonuses)
{
    check({
        {"overtime and night", march, "retrib=4200 osup100=4 osup50=3 ono=10 spno=25 ono2=8 spno2=50",
         "sumasup100=100 sumasup50=38 snop=63 salbrut=4401"},
        {"second night rate", march,
         "capp.sporn2=1 capp.spor=1 retrib=4200 minreg=10 ono=10 spno=25 ono2=8 spno2=50", "snop=179"},
        {"typed night bonus", march, "capp.spornoapte=1 retrib=4200 ono=10 spno=25 snop=99", "snop=99"},
        {"seniority on this run's holiday pay", march,
         "capp.sporco=1 retrib=4200 oel=128 zco=5 vech=10 sfid=5 dpper=2",
         "co=1170 svec=437 fidelitate=210 dsper=64 salbrut=5081"},
        {"typed holiday pay", march, "capp.comod=1 retrib=4200 oel=128 zco=5 co=1234", "salbrut=4434"},
        {"free bonuses escape the coefficient", march,
         "capp.zluna=1.1 capp.spor1proc=10 capp.spor1ore=1 capp.spor2proc=5 retrib=4200 oel=84 kspor1=1 kspor2=1",
         "ksspor1=210 ksspor2=210 salbrut=2730"},
        {"special days and conditions", march,
         "capp.spz=0.01 capp.salmin=4050 capp.ponoxe=10 capp.pocgr=20 retrib=4200 oel=152 zilesp=1 dzev=2 "
         "donox=84 docg=10 procsp=50 oresppr=4", "sporz=1 dsev=400 dsnox=203 dscg=50 difspor=50 salbrut=4504"},
        {"supported days stop at the average wage", {2020, 4},
         "capp.golprod=75 retrib=8000 oel=80 zgol=4 zcop12=2 ocop37=8", "somt2020=814 scop12=407 scop37=300"},
        {"idle production is paid beside the gross", march, "capp.golprod=75 retrib=8400 oel=152 zilegpn=2",
         "salbrut=7600 sgpn=600 aos=16 avn=4940 restpl=5046"},
    });
}

TEST_F(PayRules, TimeAndProduction)
{
    check({
        {"hired in the month", march, "retrib=4200 data_ang=2025-03-17", "aol=88 azl=11"},
        {"employed for a weekend", march, "retrib=4200 oel=8 data_ang=2025-03-08 data_plec=2025-03-09", "azl=1"},
        {"hours by the month", {2025, 2}, "retrib=3600 norma=0 oren=170 oel=85", "stoel=1800 azl=10 aol=90"},
        {"absence in hours", march, "capp.oreinv=1 retrib=4200 oel=80 zinv=8 znem=1", "aol=96 azl=12"},
        {"services fill their own hours", march, "cm=PS retrib=5000 oel=0", "oel=168 salbrut=5000 deducere=0"},
        {"piece work", march, "capp.pontaj=1 locm.fel_loc=M retrib=4200 stoel=5000 vech=10",
         "stoel=5000 svec=420"},
        // Paid whole, the first kind's 8 hours are still overtime: 160 hours of the norm are 20 days worked.
        {"overtime as production", march,
         "capp.pontaj=2 locm.fel_loc=M retrib=4200 oel=160 stoel=3000 osup100=8 osup50=1 sumasup50=77 sfid=10",
         "sumasup100=400 sumasup50=77 fidelitate=420 azl=20"},
        // The whole of March 2025, 21 days of the norm, whether the overtime is typed among the hours
        // worked, as the help does, or beside them, as the daily timesheet may.
        {"overtime among the hours worked", march, "retrib=4200 oel=184 osup100=16", "azl=21 aol=168"},
        {"overtime beside the hours worked", march, "retrib=4200 oel=168 osup100=16", "azl=21 aol=168"},
        {"a half-time contract's overtime beside its hours", march, "retrib=2100 norma=0 tcimp1=4 oel=84 osup50=4",
         "azl=21 aol=84"},
        {"normal programme", march, "capp.pn=1 locm.fel_loc=M locm.pn=140 retrib=4200", "salo=30 stoel=5040"},
        {"cooperative's capped seniority", march, "capp.coop=1 capp.plafonperm=1 retrib=4200 oel=200 vech=10",
         "stoel=5000 svec=420"},
    });
}

// Codul muncii (Legea 53/2003, in force from March 2003) guarantees in pay the minimum wage of a
// full-time month, and its share for fewer hours: 4050 lei in 2025-03 over 21 days of 8 hours.
TEST_F(PayRules, PieceWorkIsPaidAtLeastTheMinimumWageForItsHours)
{
    const std::string piece = "capp.pontaj=1 locm.fel_loc=M retrib=4200 ";
    check({
        {"nothing made in the whole month", march, piece + "oel=168", "stoel=4050"},
        {"half time: 84 of 168 full-time hours", march, piece + "norma=0 tcimp1=4 oel=84", "stoel=2025"},
        {"hired on the 17th: 88 hours, 4050 x 88 / 168 = 2121.43", march, piece + "data_ang=2025-03-17 oel=88",
         "stoel=2121"},
        {"more made than the minimum", march, piece + "oel=168 stoel=4051", "stoel=4051"},
        {"overhead staff is paid by the hour", march, piece + "sfidelit=1 oel=168", "stoel=4200"},
        {"a mandate of a cooperative whose members are not employees is paid what was agreed", march,
         piece + "capp.coop=1 capp.coopa=1 admin=1 oel=168 stoel=100", "stoel=100"},
        {"the whole of March 2003, 21 days", {2003, 3}, piece + "retrib=3000000 oel=168", "stoel=2500000"},
        {"February 2003", {2003, 2}, piece + "retrib=3000000 oel=160", "stoel=0"},
    });
}

TEST_F(PayRules, BeforeTheReformOf2018)
{
    check({
        // 3000000 less 11.67 % pension, 1 % unemployment, 7 % health and 15 % of the deduction as expenses,
        // less the deduction, is taxed at 18 %: 914900 rounds to 915000 in the last quarter of 2001.
        {"base to the nearest thousand", {2001, 10}, "capp.round=3 retrib=3000000",
         "strei=350100 sunu=30000 fdsanimp=210000 chelt_prof=195000 deducere=1300000 impozit=164700"},
        {"to the end of 2001", {2001, 12}, "capp.round=3 retrib=3000000", "impozit=164700"},
        {"cut down before", {2001, 9}, "capp.round=3 retrib=3000000", "deducere=1273000 impozit=170100"},
        {"and after", {2002, 1}, "capp.round=3 retrib=3000000", "deducere=1600000 impozit=102420"},
        {"pension ceiling", {2003, 3}, "retrib=50000000", "abc=34810000 strei=3306950"},
        {"brackets, union fee after tax", {2004, 3}, "retrib=10000000 dif=100000",
         "chelt_prof=300000 tcimp=8000000 deducere=2000000 impozit=1270000 restpl=6930000 avn=0"},
        {"flat tax in old lei", {2005, 3}, "retrib=12345678", "deducere=2300000 avn=7946913 impozit=1271360"},
        {"unemployment on a part of the wage", {2006, 3},
         "capp.oreinv=1 retrib=2300 data_ang=2006-03-20 oel=72 zinv=8", "abso=1000 sunu=10"},
        {"unemployment and unpaid leave", {2007, 3}, "retrib=2200 oel=88 zcfs=11 premii=500", "abso=1100 sunu=11"},
        {"no tax, no health base", {2007, 10}, "retrib=2000 maj=64", "absa=0 fdsanimp=0 impozit=0"},
        {"no tax, health on the minimum wage", {2008, 3}, "retrib=2000 maj=64", "absa=500 fdsanimp=33"},
        {"leave insured on the minimum wage", {2010, 3}, "retrib=2300 oel=0 zcmcas=23 sumacmcas=1500",
         "fondcascm=600 strei=63"},
        {"at least one leu", {2015, 3}, "retrib=4", "strei=1 sunu=1 fdsanimp=1"},
        // Legea 76/2002 art. 19 lit. f) insured a civil convention until 2012-06: 0.5 % of its 1000 lei,
        // declared to the labour office, then in the D112 under 424. The form of 2012-07 has none.
        {"civil convention insured for unemployment", {2010, 12}, "cm=PS tipcps=2 san=D retrib=1000",
         "abso=1000 sunu=5"},
        {"until the form of 2012-07", {2012, 6}, "cm=PS tipcps=2 san=D retrib=1000", "abso=1000 sunu=5"},
        {"and no longer", {2012, 7}, "cm=PS tipcps=2 san=D retrib=1000", "abso=0 sunu=0"},
        {"last month of the ceilings", {2017, 1}, "retrib=20000", "abc=13405 bbc=20000 strei=1408 fdsanimp=737"},
        {"first month without", {2017, 2}, "retrib=20000", "strei=2100 fdsanimp=1100"},
        {"tickets of the exempt are taxed", {2017, 3}, "retrib=2000 maj=64 sumatic=500", "impozit=27"},
        {"unless the exemption is total", {2017, 3}, "retrib=2000 maj=96 sumatic=500", "impozit=0"},
        // 10000000 old lei less 9.5 % pension, 6.5 % health and 1 % unemployment, taxed whole at 16 %.
        {"union dues leave a second function untaxed", {2005, 1}, "cm=CF retrib=10000000 dif=100000",
         "tcimp=8300000 avn=8300000 impozit=1328000 restpl=6872000"},
        {"author", {2017, 3}, "cm=PS tipcps=1 retrib=1000 co=600 stoel=600",
         "strei=63 fdsanimp=33 sunu=0 avn=504 impozit=81 co=600 stoel=600"},
    });
}

TEST_F(PayRules, SinceTheReformOf2018)
{
    check({
        {"leave under the old rule", {2018, 3}, "retrib=4400 oel=88 zcmcas=11 sumacmcas=2000",
         "strei=608 abc=4200 bbc=2200 fondcascm=2000 fdsanimp=220"},
        {"top-ups", {2018, 3}, "retrib=950 norma=0 tcimp1=4 oel=88", "strei=238 par_cas=237 par_cass=95"},
        {"excepted from them", {2018, 3}, "retrib=950 norma=0 tcimp1=4 oel=88 admin1=1", "par_cas=0 par_cass=0"},
        // Law 263/2019 lifted the minimum bases for 2020-01 to 2022-07; 2080, 2230 and 2550 lei were the minimum wages.
        {"last month topped up", {2019, 12}, "retrib=1000 norma=0 tcimp1=4 oel=80", "strei=250 par_cas=270 par_cass=108"},
        {"first month without", {2020, 1}, "retrib=1000 norma=0 tcimp1=4 oel=80", "strei=250 par_cas=0 par_cass=0"},
        {"last month without", {2022, 7}, "retrib=1000 norma=0 tcimp1=4 oel=84", "strei=250 par_cas=0 par_cass=0"},
        {"topped up again", {2022, 8}, "retrib=1000 norma=0 tcimp1=4 oel=88", "strei=250 par_cas=388 par_cass=155"},
        {"author rights are insured on what they pay", {2018, 1}, "cm=PS tipcps=1 retrib=1000 co=1000 stoel=1000 asig=1",
         "fdsanimp=100 par_cas=0 par_cass=0"},
        {"and so are they later", {2022, 9}, "cm=PS tipcps=1 retrib=2000 co=2000 stoel=2000 asig=1",
         "fdsanimp=200 par_cass=0"},
        // The minimum bases of both contributions on agriculture's own minimum less the 200 lei:
        // 25 % x 2800 - 375 = 325 and 10 % x 2800 - 150 = 130; from November, when OUG 93/2023 raised
        // it to 3436 lei, 25 % x 3236 - 375 = 434 and 10 % x 3236 - 150 = 174.
        {"agriculture's minimum", {2023, 10}, "firma.bifa_agcon=2 retrib=1500 norma=0 tcimp1=4 oel=88",
         "par_cas=325 par_cass=130"},
        {"and its rise", {2023, 11}, "firma.bifa_agcon=2 retrib=1500 norma=0 tcimp1=4 oel=84",
         "par_cas=434 par_cass=174"},
        {"nothing withheld that is not declared", {2018, 3}, "retrib=2000 maj=64 salnettot=5000",
         "impozit=0 avn=0 restpl=6300"},
        {"net of December 2017", {2018, 3}, "retrib=6000 maj=64 sal2017=4175",
         "subv2017=275 fdsanimp=325 restpl=4175 tcimp=4175 impozit=0"},
        {"day labourer", {2019, 4}, "cm=PS imp_co=992 retrib=3000", "strei=0 fdsanimp=0 impozit=300"},
        {"insured day labourer", {2019, 5}, "cm=PS imp_co=992 retrib=3000", "strei=750 fdsanimp=0 impozit=225"},
        {"insured abroad", march, "retrib=7000 la2=1", "strei=0 fdsanimp=0 azl=0 aol=168 impozit=700"},
        {"disabled", march, "retrib=7000 handicapat=2", "impozit=0 restpl=4550"},
        // The minimum wage of 4050 lei for one day of 21: 192.86.
        {"tax-free amount above the pay", march, "retrib=4050 oel=8 cad2=300", "abc=0 strei=0 restpl=193"},
        {"lease", {2023, 12}, "cm=PS tipcps=4 data_plec=2024-12-31 retrib=1000 co=1000", "strei=0 avn=600"},
        {"lease from 2024", {2024, 1}, "cm=PS tipcps=4 data_plec=2024-12-31 retrib=1000", "avn=800"},
        {"sports", {2024, 3}, "cm=PS tipcps=6 retrib=5000 co=4000 stoel=4000", "strei=1000 avn=4600 impozit=460"},
    });
}

TEST_F(PayRules, PersonalDeduction)
{
    check({
        // 300 lei x 2.6665 = 799.95, rounded up to tens: the 800 of four dependants in 2016-2017.
        {"four dependants", {2016, 3}, "retrib=1000 coef=2.6665", "deducere=800"},
        {"four dependants to the end", {2017, 12}, "retrib=1000 coef=2.6665", "deducere=800"},
        {"a whole step", {2018, 3}, "retrib=2000 coef=1.3137", "deducere=655"},
        {"half a leu of a step", {2023, 10}, "retrib=3350", "deducere=643"},
        {"the young", {2024, 7}, "retrib=3700 dedsup_15=555", "deducere=1295"},
        {"last step", march, "retrib=6050 coef=1.3137", "deducere=203"},
        {"beyond it", march, "retrib=6051 coef=1.3137 dedsup_100=100 dedsup_15=608", "deducere=100"},
        {"no coefficient", march, "retrib=4050 coef=0 dedsup_100=100", "deducere=0"},
        {"no more than the income", march, "retrib=4200 oel=16", "deducere=260 impozit=0"},
    });
}

TEST_F(PayRules, ExemptSectors)
{
    const std::string exempt = "firma.bifa_cam=1 scut_2019=1 maj=64 ";
    check({
        {"above the threshold", {2019, 8}, exempt + "retrib=35000", "strei=7625 fdsanimp=500 impozit=325"},
        {"disabled, beyond the threshold as well", {2019, 8}, exempt + "retrib=35000 handicapat=1",
         "strei=7625 fdsanimp=500 impozit=0"},
        {"supported days", {2020, 4}, exempt + "retrib=4000 oel=120 zcop12=5", "strei=826 fdsanimp=75 impozit=49"},
        {"last month without health", {2023, 10}, exempt + "retrib=5000", "strei=1063 fdsanimp=0 impozit=0"},
        {"first month with it", {2023, 11}, exempt + "retrib=5000 bifa_pilon2=1", "strei=1250 fdsanimp=500"},
        {"tickets cross the threshold", {2024, 3}, exempt + "retrib=9800 sumatic=700",
         "strei=1985 fdsanimp=1050 impozit=36"},
        {"threshold of 10 days in 21", {2024, 3}, exempt + "retrib=12600 data_ang=2024-03-18 oel=80",
         "strei=1274 fdsanimp=600 impozit=85"},
        {"a colleague without exemption", {2024, 3}, "firma.bifa_cam=1 retrib=12000", "strei=3000 impozit=780"},
    });
}

TEST_F(PayRules, FromNetToGross)
{
    const std::string inverse = "locm.fel_calc=I ";
    const std::string pieceWork = "capp.pontaj=5 capp.cp=1 locm.fel_loc=M ";
    check({
        {"to the leu", march, inverse + "retrib=4050 salnet=2510", "retrib=4163 restpl=2510"},
        {"extra gross", march, inverse + "capp.inv=1 retrib=4200 salnet=4680", "retrib=4200 restpl=4680"},
        {"nothing to add", march, inverse + "capp.inv=1 retrib=7000 difsal=55 salnet=4095", "difsal=0"},
        {"with its top-ups", march, inverse + "retrib=2025 norma=0 tcimp1=4 oel=84 salnet=1265", "par_cas=432"},
        {"holiday on top", march, inverse + "capp.invco=1 retrib=10500 oel=128 zco=5 salnet=4680",
         "co=2500 salbrut=10500"},
        {"a day bonus follows the wage", march, inverse + "capp.spz=1 retrib=4050 zilesp=5 salnet=6000",
         "restpl=6000"},
        // Insured for health alone: 3000 lei leave 3000 - 165 - 16 % of 2835 in 2017-10 (so do 2999), and
        // 3000 - 300 - 10 % of 2700 in 2018-12.
        {"a post without a labour contract in 2017-10", {2017, 10}, inverse + "cm=PS retrib=1000 salnet=2381",
         "strei=0 sunu=0 fdsanimp=165 restpl=2381"},
        {"and in 2018-12", {2018, 12}, inverse + "cm=PS retrib=1000 salnet=2430", "retrib=3000 strei=0 restpl=2430"},
        {"realized pay", march, inverse + pieceWork + "retrib=4200 salnet=4680", "retrib=4200 restpl=4680"},
        {"overhead staff beside it", march, inverse + pieceWork + "sfidelit=1 retrib=4200 salnet=4680",
         "restpl=4680"},
        {"bonus on realized pay", march, pieceWork + "retrib=4200 stoel=7000 dspn=1000", "stoel=7000 dspb=1709"},
        {"bonuses share the gross", march, "retrib=7000 dspn=500 isddn=300 mspssn=200",
         "isddb=513 mspssb=342 dspb=854 restpl=4595"},
        {"the employer bears the tax", march, "capp.suportpn=1 retrib=7000 espnp=1000", "dspb=0 restpl=4095"},
    });
}
// clang-format on

TEST_F(PayRules, HolidayIsPaidAtLeastAtTheAverageOfThreeMonths)
{
    workIn({2025, 1});
    Sal person = hire(3600, [](Sal& row) {
        row.oel = 104;
        row.zco = 5;
    });
    const auto earned = [&](Month month, int wage, int locm) {
        keepInArchive(person, month, [&](Arhiva1& row) {
            row.retrib = wage;
            row.locm = locm;
            row.fdsancas = 8;
            row.imp_ca = 20;
            row.oel = 73;
        });
    };
    earned({2024, 9}, 90000, 1);
    earned({2024, 10}, 90000, 7);
    earned({2024, 12}, 6000, 1);
    store(Venant{.coda = 1, .luna = 12, .an = 2024, .zreal = 20, .realiz = 90000});
    store(Venant{.coda = 1, .luna = 11, .an = 2024, .zreal = 20, .realiz = 4000});

    calculate();
    // Ten begun days at 300 lei in December and 20 at 200 in November; the wage alone gives 1000.
    EXPECT_EQ(archived(1).co, 1167);
}

// Taken from the gross, the average of a day is the pay of the three months over their days worked,
// overtime paid but making no day of its own (Codul muncii art. 150): each month 5,000 lei for its 20
// days of the norm, 250 lei a day, whether its 20 hours of overtime were typed among the hours worked
// or beside them. Five days of holiday are paid 1,250 lei.
TEST_F(PayRules, AHolidayAverageFromTheGrossCountsNoDayOfOvertime)
{
    workIn({2025, 1});
    office.cobrut = true;
    for (const int worked : {180, 160}) {
        const Sal person = hire(3600, [](Sal& row) {
            row.oel = 104;
            row.zco = 5;
        });
        for (const Month month : {Month{2024, 10}, {2024, 11}, {2024, 12}})
            keepInArchive(person, month, [&](Arhiva1& row) {
                row.fdsancas = 8, row.imp_ca = 20, row.oel = worked, row.osup100 = 20, row.salbrut = 5000;
            });
    }
    calculate();
    EXPECT_EQ(archived(1).co, 1250);
    EXPECT_EQ(archived(2).co, 1250);
}

TEST_F(PayRules, ContinuedLeaveKeepsTheRuleOfItsFirstCertificate)
{
    workIn({2018, 10});
    hire(4600, [](Sal& row) {
        row.oel = 104;
        row.zcmcas = 10;
        row.sumacmcas = row.banimat = 1000;
    });
    const auto certificate = [&](int cod, int tip, Month paidIn, const char* continued) {
        Concmed row{
            .cod = cod, .coda = 1, .luna = paidIn.serial(), .data2 = paidIn.first(), .numar = cat(cod)};
        row.tip = tip;
        row.numari = continued;
        row.contin = !row.numari.empty();
        row.zilelucr = 5;
        row.sumacas = 1000;
        store(row);
    };
    certificate(1, 8, {2018, 9}, "");
    certificate(2, 8, {2018, 10}, "1");
    certificate(3, 1, {2018, 10}, "1");

    calculate();
    // 25 % of 2600 and of 1000, and 10.5 % of 5 / 23 of 35 % of 3131.
    EXPECT_EQ(archived(1).strei, 925);
    Texts marks;
    for (const Concmed& row : db().select<Concmed>())
        marks.push_back(row.cas_cm);
    EXPECT_EQ(marks, (Texts{"", "B", "A"}));
}

TEST(FreedIndemnities, LeaveTheHealthBaseWhenTheirChainReachesTheReliefOf2024)
{
    const auto certificate = [](int tip, Date end, const char* number, const char* initial, int amount) {
        return Concmed{.data3 = end, .numar = number, .numari = initial, .tip = tip, .sumacas = amount};
    };
    const std::vector<Concmed> all = {
        certificate(8, {2024, 3, 31}, "1", "", 1),    certificate(8, {2024, 4, 12}, "2", "1", 10),
        certificate(9, {2024, 3, 20}, "3", "", 100),  certificate(9, {2024, 4, 11}, "4", "3", 1000),
        certificate(1, {2024, 5, 2}, "5", "", 10000), certificate(9, {2024, 5, 9}, "6", "", 100000),
    };
    EXPECT_EQ(calculation::classify(all, {2024, 3}).outsideHealthBase, 1);
    EXPECT_EQ(calculation::classify(all, {2024, 3}).dated.front().data5, Date(2024, 4, 12));
    EXPECT_EQ(calculation::classify(all, {2024, 4}).outsideHealthBase, 10);
    EXPECT_EQ(calculation::classify(all, {2024, 5}).outsideHealthBase, 100000);
}

TEST(ChildCareAllowance, LeavesTheHealthBaseInTwoStagesOf2004)
{
    Sal row = newContract();
    row.maternit = 5000;
    row.zmat = 10;
    row.imp_ca = 20;
    row.maj = 1;
    EXPECT_EQ(calculation::scadSan(row, {2004, 3}, 2800), 0);
    EXPECT_EQ(calculation::scadSan(row, {2004, 8}, 2800), 3600);
    EXPECT_EQ(calculation::scadSan(row, {2004, 9}, 2800), 5000);
    row.maj = 2;
    EXPECT_EQ(calculation::scadSan(row, {2004, 9}, 2800), 0);
}

TEST_F(PayRules, SeveralContractsShareOneCeiling)
{
    workIn({2016, 3});
    const Sal first = hire(12000);
    hire(8000, [&](Sal& row) { row.cnp = first.cnp; });
    calculate();

    Transaction tx(db());
    regleazaCAS(tx, office);
    // Five average wages are 13405 lei, on which 1408 are due.
    EXPECT_EQ(archived(1).abc, 8043);
    EXPECT_EQ(archived(1).strei, 845);
    EXPECT_EQ(archived(2).strei, 563);
    EXPECT_EQ(archived(2).impozit, 1113);
    EXPECT_EQ(archived(2).restpl, 5844);
}

TEST_F(PayRules, UnionDuesLowerTheTaxOfTheBaseFunctionAlone)
{
    workIn(march);
    const Sal base = hire(5000);
    const auto second = [&](Sal& row) { row.cnp = base.cnp, row.cm = "CF", row.dif = 50; };
    hire(1200, second);
    hire(1200, [](Sal& row) { row.cm = "CF", row.dif = 50; });
    calculate();

    // 5000 - 1250 - 500 = 3250, less 4050 x 10.5 % = 425 of deduction and the 50 of the second function:
    // 2775, taxed 278.
    EXPECT_EQ(archived(1).avn, 2775);
    EXPECT_EQ(archived(1).impozit, 278);
    EXPECT_EQ(archived(1).restpl, 2972);
    // 1200 - 300 - 120 = 780 is taxed whole; the dues still leave the pay: 780 - 78 - 50.
    for (const int coda : {2, 3}) {
        EXPECT_EQ(archived(coda).avn, 780) << coda;
        EXPECT_EQ(archived(coda).impozit, 78) << coda;
        EXPECT_EQ(archived(coda).restpl, 652) << coda;
    }
}

TEST_F(PayRules, OnePersonsContractsReachTheMinimumBaseTogether)
{
    // Two contracts of two hours a day, 500 and 400 lei: 225 of pension and 90 of health on the 900 together.
    // The base function is topped up to the minimum wage of the month, less 300 lei from 2023; the second
    // function is not. With a 4000 lei base function an 800 lei second function is topped up by nobody.
    const struct {
        Month month;
        Number par_cas, par_cass;
    } cases[] = {
        {{2018, 1}, 475 - 225, 190 - 90},
        {{2019, 12}, 520 - 225, 208 - 90},
        {{2020, 1}, 0, 0},
        {{2022, 7}, 0, 0},
        {{2022, 8}, 638 - 225, 255 - 90},
        {{2025, 3}, 938 - 225, 375 - 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        for (const auto& [base, second] : {std::pair{500, 400}, std::pair{4000, 800}}) {
            workIn(c.month);
            const bool below = base < 1000;
            const auto partTime = [&](Sal& row) {
                row.norma = false, row.tcimp1 = 2, row.oel = office.zilel * 2;
            };
            const Sal first = hire(base, [&](Sal& row) {
                if (below)
                    partTime(row);
            });
            hire(second, [&](Sal& row) { partTime(row), row.cm = "CF", row.cnp = first.cnp; });
            for (int run = 0; run < 2; ++run)
                calculate();

            EXPECT_EQ(archived(1).strei + archived(2).strei, (base + second) / 4);
            EXPECT_EQ(archived(1).par_cas, below ? c.par_cas : 0) << base;
            EXPECT_EQ(archived(1).par_cass, below ? c.par_cass : 0) << base;
            EXPECT_EQ(archived(2).par_cas + archived(2).par_cass, 0) << base;

            Transaction tx(db());
            tx.erase<Sal>({});
            tx.erase<Arhiva1>({});
            tx.commit();
        }
    }
}

// The minimum bases are owed for the days and on the bases of the labour contracts. Hired on 16 May 2018,
// 10 of 21 working days, a contract of 600 lei earns 286: the minimum of 1900 x 10 / 21 = 904.76 owes
// 25 % and 10 %, 226 and 91 (of 905), against 72 and 29, so 154 and 62 are topped up. A post held
// without a labour contract for the whole month beside it, insured for health alone or a mandate,
// changes neither the days nor the bases.
TEST_F(PayRules, APostWithoutALabourContractNeitherLengthensNorRaisesTheMinimum)
{
    const struct {
        const char* name;
        std::function<void(Sal&)> post;
    } cases[] = {
        {"alone", {}},
        {"beside a post insured for health alone", [](Sal& row) { row.cm = "PS", row.asig = true; }},
        {"beside a mandate", [](Sal& row) { row.cm = "PS", row.admin = true; }},
    };
    workIn({2018, 5});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Sal hired = hire(600, [](Sal& row) { row.data_ang = {2018, 5, 16}, row.oel = 80; });
        if (c.post)
            hire(1000, [&](Sal& row) { row.cnp = hired.cnp, c.post(row); });
        calculate();

        EXPECT_EQ(archived(hired.coda).par_cas, 154);
        EXPECT_EQ(archived(hired.coda).par_cass, 62);

        Transaction tx(db());
        tx.erase<Sal>({});
        tx.erase<Arhiva1>({});
        tx.commit();
    }
}

TEST_F(PayRules, OnePersonsContributionsAreRoundedOnce)
{
    workIn({2022, 9});
    const Sal base = hire(3889);
    hire(2221, [&](Sal& row) { row.cnp = base.cnp, row.cm = "CF"; });
    calculate();

    // 25 % of 6110 is 1527.5, which rounds to 1528, where 972 + 555 make 1527.
    EXPECT_EQ(archived(1).strei, 972);
    EXPECT_EQ(archived(2).strei, 556);
    // 2221 - 556 - 222 = 1443, taxed 144.
    EXPECT_EQ(archived(2).fdsanimp, 222);
    EXPECT_EQ(archived(2).impozit, 144);
    EXPECT_EQ(archived(2).restpl, 1299);
    EXPECT_EQ(contract(2).strei, 556);
    EXPECT_EQ(contract(2).restpl, 1299);
}

// The leu of the person's rounding falls on a contract that owes the contribution. A base function and a
// second function beside a post without a labour contract: in 2017-09 a mandate, whose 10.5 % of 2100 and
// 1100 round apart to 221 + 116, where the person's 4200 owe 441, and each contract keeps its own 0.5 % of
// unemployment, 11 and 6; in 2017-10 to 2018-12 a post insured for health alone, for which 10.5 % of 3200 is
// 336 against 221 + 116, and 25 % of 3010 in 2018-05 is 753 against 501 + 251; in 2019-01 the post owes its
// pension again, 1003 for the person's 4010 against 501 + 251 + 250.
TEST_F(PayRules, TheLeuOfOnePersonsRoundingFallsWhereTheContributionIsOwed)
{
    const struct {
        Month month;
        bool mandate;
        Number first, second, secondPension, secondUnemployment, postPension;
    } cases[] = {
        {{2017, 9}, true, 2100, 1100, 115, 6, 105},
        {{2017, 10}, false, 2100, 1100, 115, 6, 0},
        {{2018, 5}, false, 2005, 1005, 252, 0, 0},
        {{2019, 1}, false, 2005, 1005, 251, 0, 251},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        workIn(c.month);
        const Sal base = hire(c.first);
        const Sal second = hire(c.second, [&](Sal& row) { row.cnp = base.cnp, row.cm = "CF"; });
        const Sal post = hire(1000, [&](Sal& row) {
            row.cnp = base.cnp, row.cm = "PS", row.asig = true, row.admin = c.mandate;
        });
        calculate();

        EXPECT_EQ(archived(second.coda).strei, c.secondPension);
        EXPECT_EQ(archived(second.coda).sunu, c.secondUnemployment);
        EXPECT_EQ(archived(post.coda).strei, c.postPension);
        EXPECT_EQ(archived(post.coda).sunu, 0);

        Transaction tx(db());
        tx.erase<Sal>({});
        tx.commit();
    }
}

TEST(PersonContributions, LeaveKeepsEachContractsOwnWithholdingAndOneTopUp)
{
    using namespace calculation;
    // 2018-03, minimum wage 1900: a base function with 200 lei of leave beside its wage, half the month
    // insured, and a second function insured all month, whose own calculation withheld 101.
    const auto person = [](const Number& firstWage, const Number& secondWage) {
        return std::vector<PersonContract>{
            {firstWage + 200, firstWage, firstWage, percentOf(firstWage + 200, 25), percentOf(firstWage, 10),
             0.5_n, 25_pct},
            {secondWage, secondWage, secondWage, 101, percentOf(secondWage, 10), 1, 25_pct},
        };
    };
    const struct {
        const char* name;
        std::vector<PersonContract> contracts;
        Number par_cas, par_cass;
    } cases[] = {
        // 2200 + 800 of wage reach 1900 together.
        {"above together", person(2200, 800), 0, 0},
        // 300 + 400 of wage: 475 - 175 of pension, 190 - 30 - 40 of health, once.
        {"below together", person(300, 400), 300, 120},
    };
    for (const auto& c : cases) {
        const std::vector<PersonShare> shares =
            personContributions(c.contracts, {1900_lei, 1900_lei}, 10, {.adjusted = 1, .withLeave = true});
        EXPECT_EQ(shares.at(0).strei, c.contracts[0].strei) << c.name;
        EXPECT_EQ(shares.at(1).strei, 101) << c.name;
        EXPECT_EQ(shares.at(0).par_cas, c.par_cas) << c.name;
        EXPECT_EQ(shares.at(0).par_cass, c.par_cass) << c.name;
        EXPECT_EQ(shares.at(1).par_cas + shares.at(1).par_cass, 0) << c.name;
    }
}

TEST_F(PayRules, EqualizingLeavesEmploymentAlone)
{
    hire(5000);
    hire(900, [](Sal& row) { row.tipcps = 2; });
    egalizare(office, user);
    EXPECT_EQ(contract(1).co + contract(1).stoel, 0);
    EXPECT_EQ(contract(2).co, 900);
    EXPECT_EQ(contract(2).stoel, 900);
}

} // namespace
} // namespace brv::test
