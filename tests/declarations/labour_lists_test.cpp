/*
 * Runs the two labour lists, unemployment and pensions, against months prepared in the database,
 * and checks what reaches the stored tables, the dBase files, the printouts and the messages. A
 * month comes either from calculateMonth or from rows archived by hand; declare turns it into the
 * stored declaration, and run then produces a list from it. Questions are met by queued answers
 * and grids by queued edits, so their order is part of each scenario. A parameterized test covers
 * the forms by month, and the tests that follow take single rules, corrections, failures and the
 * windows themselves.
 */
#include "app/calculation.h"
#include "app/ordinary_company.h"
#include "declarations/d100/obligations.h"
#include "declarations/labour/cas_details.h"
#include "declarations/labour/declaration.h"
#include "declarations/labour_month.h"
#include "frame/company_of_month.h"
#include "reports/accounting/note.h"
#include "reports/lists/list_kinds.h"
#include "tables/months.h"
#include "tables/pension_annexes.h"
#include "tables/periods.h"
#include "tables/unemployment_declaration.h"

#include <algorithm>

namespace brv::test {
namespace {

using namespace labour;
using enum Answer;

// Tests rely on two tables being kept differently: Cap2 gathers a row for each month, while Cap1
// and AnexaTotal show just the last run's rows. A comparison over several months must therefore
// read the latter two inside its loop.
struct LabourLists : LabourMonth {
    // The numbers go into ListRequest::option as they are, so Unemployment has to stay 1 and
    // Pensions 2.
    enum Option { Unemployment = 1, Pensions };

    // Points the export directory at the temporary folder before a test can run a list, so that
    // the files land there.
    LabourLists() { office.dirdisc = exports.path.string(); }

    // Starts from a fresh request, with copy set again, and from empty messages, but leaves
    // printouts and edits as they were: a test that counts printouts clears them itself. The
    // answers must be used up exactly, since one left over means that a question was not asked.
    void run(Option option, Month month, std::deque<Answer> answers = {})
    {
        request = {.month = month, .option = option, .copy = true};
        user.answers = std::move(answers);
        user.messages.clear();
        runList(office, user, listKind(18), request);
        EXPECT_TRUE(user.answers.empty());
    }

    // Computes and stores the month's declaration, then completes the CAS details. The month's
    // archive has to be filled first, because the figures are taken from it.
    void declare(Month month)
    {
        salvdate(office, computed(office, declarationOf(office, month)));
        CasDetails(office, month).finish();
    }

    // Reads the whole table without a condition on month or company, one text per row with the
    // fields in the order asked. An expected list therefore also proves that there are no further
    // rows.
    template <TableRow R>
    Texts stored(const std::string& fields) const
    {
        Texts rows;
        for (const R& row : db().select<R>())
            rows.push_back(figures(row, fields));
        return rows;
    }

    // The folder is named by the first eight characters of the company's name, trimmed; the
    // month's own folder comes below it unless dirdecl is set.
    Path exportFolder() const { return exports.path / trim(left(office.company().denumire, 8)); }

    /// One employee of 1000 lei hired in the first of the months, each of them calculated in turn.
    void calculateWithOneEmployee(std::initializer_list<Month> months)
    {
        // The hiring comes after the first month is opened and before any is calculated, so that
        // the contract exists in each of them. The ASSERT below leaves just this helper, which is
        // why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        workIn(*months.begin());
        hire(1000);
        for (const Month month : months) {
            workIn(month);
            ASSERT_TRUE(calculateMonth(office, user));
        }
    }

    /// The labour directorate's declaration of March 2009 opened in its window, 160 of its 176 hours
    /// typed into the grid of the insured.
    void typeHoursOfMarch2009()
    {
        const Month march = {2009, 3};
        // The archived contract has the full 22 days x 8 = 176 hours, so a printed 160 can come
        // only from the cell typed below.
        archive(march, "salbrut=1000 sunu=5");
        run(Pensions, march);
        start();
        choose("Liste/l. Declaratii lunare/2. Directia muncii");
        press("Corect");
        typeCell("grid", 0, 3, "160");
    }

    TemporaryFolder exports;
    // Kept as a member because the run changes it: tests read copy afterwards, false when the list
    // went through and true when a step failed.
    ListRequest request;
};

// The order counts as well as the names, since the comparison is with the field list as the file
// holds it. These fields are expected of a11.dbf in each month of the variants, although the
// printed layouts change.
const std::string annexFields =
    "nume cnp norma cm cv pe nn dd ss pp pps ppd ppbass ppfaambp ppcas tt tvn tvd tvs tv casat castot bass "
    "faambp ind_cs tipr numeant cnpant tipd an ln cf rj rn ra cnpa";
const std::string annexSummaryFields =
    "an ln cf cnpa den rj rn ra nrf b1 f1 c1 b2 f2 c2 dczz dcll dcaa a_loca a_str a_nr a_bl a_sc a_et a_ap "
    "telefon a_jud a_sect codcaen e_mail tipd nrm fs fsn fsd fss cass casan bass casvir caambp cass145 "
    "cass145a nrcazb nrcaza nrcazp nrcazl nrcazi nrcazc nrcazd nrcazr nrppb nrppa nrppp nrppl nrppi nrppc "
    "nrppr sumab sumaa sumap sumal sumai sumac sumad sumar pcambp datorat nrcazit nrcaztt nrcazrt nrcazcc "
    "nrppit nrpptt nrpprt nrppcc sumait sumatt sumart sumacc tpp tppa pfaambp fambpv tsumait tsumatt tsumart "
    "tsumacc tbass_n tbass_d tbass_s tbass casan_cm contr_cm";

// What one month must produce: the layouts in the order of printing, the two of the unemployment
// list before the two of the pension list, and the exact fields of the persons' and the summary
// file.
struct Variant {
    Month month;
    std::string layouts, personFields, summaryFields;
};

/// The test's listing shows the parameter beside the name: the month and its forms, not its bytes.
void PrintTo(const Variant& variant, std::ostream* out)
{
    *out << variant.month << " " << variant.layouts;
}

struct LabourVariants : LabourLists, testing::WithParamInterface<Variant> {
    /// The field names, and the sum of one field.
    Texts read(const std::string& file, const std::string& field) const
    {
        // The file is read by Python's dbfread, not by the program's own code, so an error shared
        // by writer and reader cannot hide. The last print ends without a line break; the split
        // then gives exactly two texts, the field names at 0 and the sum at 1.
        return split(python("import dbfread, sys\n"
                            "t = dbfread.DBF(sys.argv[1], lowernames=True)\n"
                            "print(*t.field_names)\n"
                            "print(sum(r[sys.argv[2]] for r in t), end='')",
                            {exportFolder() / GetParam().month.mmyyyy() / file, field}),
                     '\n');
    }
};

// Follows one contribution from the calculated month through the declaration to the files and the
// obligations. The archive's sums are the reference, so the test needs no rates of its own.
TEST_P(LabourVariants, FilesAgreeWithTheCalculatedMonth)
{
    const Variant& variant = GetParam();
    const Month month = variant.month;
    // Months before the denomination are in old lei, so wages are scaled to keep the same worth;
    // the fund compared below is 800 + 1200 = 2000 times this factor.
    const int leu = month < denomination ? oldLeiPerLeu : 1;
    workIn(month);
    hire(800 * leu, [](Sal& row) { row.nume = "BĂLĂCEANU-ŞTEFĂNESCU"; });
    hire(1200 * leu, [](Sal& row) { row.gr = "2"; });
    user.answers = {Yes};
    ASSERT_TRUE(calculateMonth(office, user));
    const ArchivedMonth calculated(office, month);
    const std::string unemployment = cat(calculated.sum(&Arhiva1::sunu)),
                      pension = cat(calculated.sum(&Arhiva1::strei));
    // With a contribution of 0 the comparisons below would agree even if nothing had been carried
    // over.
    ASSERT_NE(pension, "0");

    declare(month);
    // Drops what was printed before the lists, so that the layouts gathered below come from the
    // two runs alone.
    user.printouts.clear();
    // The form before 2004 asks one question that later ones do not, and its files are a1.dbf and
    // a2.dbf instead of cap1.dbf and cap2.dbf.
    const bool isFirstForm = month.year < 2004;
    run(Unemployment, month, isFirstForm ? std::deque{Yes} : std::deque<Answer>{});
    run(Pensions, month);
    EXPECT_EQ(user.messages, Texts());
    EXPECT_FALSE(request.copy);

    Texts layouts;
    for (const auto& printout : user.printouts)
        layouts.push_back(printout.layout);
    EXPECT_EQ(join(layouts, " "), variant.layouts);
    EXPECT_EQ(read(isFirstForm ? "a1.dbf" : "cap1.dbf", "cid"), (Texts{variant.personFields, unemployment}));
    // The summary of 2004 and 2005 has no tcid field, as the deductions list shows. Its wage fund
    // fs is compared instead, 2000 lei for the two employees.
    const bool hasOnlyFund = month.year == 2004 || month.year == 2005;
    EXPECT_EQ(read(isFirstForm ? "a2.dbf" : "cap2.dbf", hasOnlyFund ? "fs" : "tcid"),
              (Texts{variant.summaryFields, hasOnlyFund ? cat(2000 * leu) : unemployment}));
    EXPECT_EQ(read("a11.dbf", "casat"), (Texts{annexFields, pension}));
    // The persons' incomes must add up to the fund in the annex summary, whatever the amount is.
    EXPECT_EQ(read("a11.dbf", "tv")[1], read("a12.dbf", "fs")[1]);
    EXPECT_EQ(read("a12.dbf", "cass"), (Texts{annexSummaryFields, pension}));
    EXPECT_EQ(cat(d100::obligationsOf(office, month)[1].amount), pension);
}

// The same 336 lei must appear in the declaration's totals, the annex summary, the obligations and
// the accounting note, each of which is asked separately.
TEST_F(LabourLists, PensionWithheldIn2009IsDeclaredAndBookedAlike)
{
    const Month march = {2009, 3};
    workIn(march);
    hire(2200);
    hire(1000);
    user.answers = {Yes};
    ASSERT_TRUE(calculateMonth(office, user));
    declare(march);
    run(Pensions, march);

    // 10.5 % of 2,200 and of 1,000 lei.
    const Number withheld = 231 + 105;
    EXPECT_EQ(declaredTotalsOf(db(), office.soc, march).pensie, withheld);
    EXPECT_EQ(stored<AnexaTotal>("cass"), Texts{cat(withheld)});
    EXPECT_EQ(d100::obligationsOf(office, march)[1].amount, withheld);

    const accounting::Note note(office, march);
    const auto line = std::ranges::find(note.lines, 8, &Notec::cod);
    // Stops the test if the note has no line of code 8; the next check would otherwise read
    // through the end iterator.
    ASSERT_TRUE(line != note.lines.end());
    EXPECT_EQ(cat(line->debit, "=", line->credit, " ", Number(line->suma)), cat("421=4312 ", withheld));
}

const std::string days = "ld ad cf cnpa nume cnp cnpant tc noz nzl nzs bc cid rec";
const std::string hours = "ld ad cf cnpa nume cnp cnpant tc nol noel nos bc cid ta rec";
// This list and subsidies end in a blank because others are appended to them directly; without it
// two field names would run together. The strings are initialized from top to bottom, so each must
// stand above those built from it, and all of them above variants.
const std::string header =
    "ld ad den cf cfant cnpa cnpaant loc str nra bl sc et ap sect jud tel fax numea prea functa rec ";
const std::string subsidies =
    header +
    "sub80rec sub80res sc80144rec sc80144res sub85rec sub85res sc85144rec sc85144res "
    "sub58rec sub58res sub116rec sub116res red9394rec red9394res sub17arec sub17ares sub17brec sub17bres ";
const std::string totals = "tcid cad1 tcad cad2 ssrr rp ri na ni nta fs1 fs2 caen cpost iban banca";
const std::string withLaw72 = subsidies + "sub172rec sub172res " + totals;
const std::string deductions =
    header + "ded80rec ded80res ded85rec ded85res ded116rec ded116res red9394rec red9394res fs";

// Neighbouring months mark where a form changes. From March to April 2009 the persons' file gains
// nosst, nzsst and sb and the summary tara and mail; from August to September 2010 the summary
// gains tcidacc alone.
const Variant variants[] = {
    {{2003, 12},
     "declsom1 declsom2 decl11 decl12",
     "an ln cf cn nume cnp cm cv sbl cid civ cin",
     "nri datai datal an ln den cf cn rj rn ra nra fs tcad tcav tcan ded tcid tciv tcin totd totv totn oblna "
     "oblni "
     "maj pen obl totobl b1 f1 c1 b2 f2 c2 funca numea datad sup"},
    {{2004, 1}, "cap1n cap2n decl11 decl12", days, deductions},
    {{2005, 7}, "cap1n cap2n decl11 decl12", days, deductions},
    {{2006, 10}, "cap1n cap2n1 decl11 decl122", days, subsidies + "tcid cad ssrr rpi na ni fs"},
    {{2007, 5}, "cap17 cap27 decl11n decl122n", hours, subsidies + totals},
    {{2009, 3}, "cap17 cap27b decl11n decl122n", hours, withLaw72},
    {{2009, 4}, "cap17c cap27c decl11n decl122n", hours + " nosst nzsst sb", withLaw72 + " tara mail"},
    {{2010, 8},
     "cap17d cap27d decl11n decl122n",
     hours + " nosst nzsst sb scutit",
     withLaw72 + " tara mail ntasca sca"},
    {{2010, 9},
     "cap17d cap27e decl11n decl122n",
     hours + " nosst nzsst sb scutit",
     withLaw72 + " tara mail ntasca sca tcidacc"},
};

// By the month and its forms. A name of digits alone would be taken for the case's index by the test
// discovery, which puts the printed parameter in its place.
INSTANTIATE_TEST_SUITE_P(Months, LabourVariants, testing::ValuesIn(variants), [](const auto& test) {
    // Google Test accepts letters, digits and underscores in a name, so the blanks between layouts
    // are replaced. January 2004 becomes 2004_01_cap1n_cap2n_decl11_decl12, with the month padded
    // to two digits.
    const Month month = test.param.month;
    return cat(month.year, "_", month.month < 10 ? "0" : "", month.month, "_",
               replaceAll(test.param.layouts, " ", "_"));
});

// Checks how amounts typed as paid or deducted run through the totals of the old form. The first
// edit goes to the persons' grid, the second to the summary.
TEST_F(LabourLists, Before2004PaymentsAreDeclared)
{
    const Month march = {2003, 3};
    archive(march, "cm=PS salbrut=1000000 retrib=1000000");
    archive(march, "salbrut=1400000 retrib=4200000 sunu=14000 oel=56 zcfs=14");
    declare(march);
    // Of the 14000 withheld from the second person 4000 are entered as paid, which leaves 10000 in
    // cin.
    user.edits = {[](const Browse& grid) { typeInto(grid, 1, "civ", 4000); },
                  [](const Browse& grid) {
                      typeInto(grid, 0, "ded", 1000);
                      typeInto(grid, 0, "pen", 50);
                  }};
    run(Unemployment, march, {No});
    EXPECT_EQ(stored<Cap1>("cm cv bc civ cin"), (Texts{"0 1 1000000 0 0", "1 0 1400000 4000 10000"}));
    // Here 84000 is 3.5 % of 2,400,000. Less the deduction of 1000 it gives 83000, and with the
    // persons' 14000 the total due is 97000. Taking off the 4000 paid leaves 93000, and the 50
    // typed into pen brings the obligation to 93050.
    EXPECT_EQ(stored<Cap2>("na rj rn ra tcad tcav tcan totd totv totn totobl"),
              Texts{"2 J12 345 2000 84000 0 83000 97000 4000 93000 93050"});
    const std::string& list = user.printouts[0].text;
    // The rows are stored in the order of the archive, yet the printed list puts the second person
    // first.
    EXPECT_LT(list.find("ANGAJAT000002"), list.find("ANGAJAT000001"));
}

// Hired on Thursday 16 March 2006, 12 of the month's 23 working days, for 92 hours: the base declared is
// the one the contribution was withheld on, 2,300 x 11.5 / 23 = 1,150 lei, and the begun day counts.
TEST_F(LabourLists, AHiringMonthsBaseFollowsTheHoursWorked)
{
    const Month march = {2006, 3};
    archive(march, "retrib=2300 salbrut=1150 sunu=12 oel=92 data_ang=2006-03-16");
    run(Unemployment, march);
    EXPECT_EQ(stored<Cap1>("nzl bc"), Texts{"12 1150"});
}

// Both Octobers have 23 working days, or 184 hours, of which 80 are worked. In 2007 the base is
// 2300 x 80 / 184 = 1000; in 2008 it is the gross of 1500.
TEST_F(LabourLists, UnemploymentBaseChangesIn2008)
{
    for (const Month month : {Month{2007, 10}, {2008, 10}}) {
        archive(month, "retrib=2300 salbrut=1500 sunu=10 oel=80 zcfs=13");
        // This contract has no unemployment contribution and gets no row, which the single
        // expected text confirms.
        archive(month, "salbrut=100");
        run(Unemployment, month);
        EXPECT_EQ(stored<Cap1>("nol noel nos bc"),
                  Texts{month.year == 2007 ? "184 80 104 1000" : "184 80 104 1500"});
    }
}

// The amounts set off in the first column must equal the employer's contribution, and the summary
// grid opens again until they do.
TEST_F(LabourLists, SubsidiesMustCoverTheContribution)
{
    const Month october = {2010, 10};
    // Two contracts share one cnp, so the summary counts 1 person in na but 3 rows in ni. The 112
    // hours and 7 days of 8 hours make up the 168 hours of the month.
    archive(october, "cnp=1800101120011 salbrut=4000 sunu=20 oel=112 zilegpn=7");
    archive(october, "cnp=1800101120011 salbrut=2000 sunu=10 maj=128");
    archive(october, "cm=PS tipcps=1 salbrut=20000 sunu=46");
    declare(october);
    const auto setOff = [](int amount) {
        // The amount is captured by copy because the returned edit runs long after setOff has
        // ended.
        return [=](const Browse& grid) {
            typeInto(grid, 0, "sub172rec", amount);
            typeInto(grid, 0, "sub80res", 5);
        };
    };
    // The null edit leaves the persons' grid alone. The next three meet the summary: -1 is refused
    // as negative, 29 because it is not 30, and 30 is accepted. The 5 typed into sub80res belongs
    // to the second column and does not disturb the sum.
    user.edits = {nullptr, setOff(-1), setOff(29), setOff(30)};
    run(Unemployment, october);
    EXPECT_EQ(user.messages,
              (Texts{"Sumele nu pot fi negative!",
                     "Totalul sumelor de recuperat (prima coloana) trebuie sa fie egala cu contributia "
                     "angajatorului (30) !"}));
    // The third row's gross of 20000 enters the base as 9180. Its contribution of 46 is kept apart
    // in tcidacc, while tcid holds the 20 + 10 of the other two.
    EXPECT_EQ(stored<Cap1>("tc noel nos bc nosst sb scutit"),
              (Texts{"1 112 56 4000 56 200 1", "1 168 0 2000 0 0 2", "98 42 0 9180 0 0 1"}));
    EXPECT_EQ(stored<Cap2>("na ni tcid tcidacc ssrr ntasca sca rp ri numea prea"),
              Texts{"1 3 30 46 30 1 10 0 0 POPESCU ION"});
    EXPECT_EQ(subsidiesOf(db(), office.soc, october).sub172rec, 30);

    // Nothing is archived for January 2012, so the run has no contribution to compare with; it
    // must neither complain nor change the 40 already stored.
    store(Sumesom{.firma = office.soc, .an = 2012, .luna = 1, .sub80rec = 40});
    run(Unemployment, {2012, 1});
    EXPECT_EQ(user.messages, Texts());
    EXPECT_EQ(subsidiesOf(db(), office.soc, {2012, 1}).sub80rec, 40);
}

// A second company with a person of its own is declared in the same month, between the first
// company's declaration and its rectification. Neither STRAIN nor the 45 lei may turn up in what
// the first company corrects.
TEST_F(LabourLists, ARectificationStartsFromTheCompanysOwnPersons)
{
    const Month march = {2009, 3};
    // Copied before the other company is opened, because office.company() then answers with that
    // one.
    const Soc first = office.company();
    archive(march, "nume=ALBU salbrut=1000 sunu=5 strei=105");
    archive(march, "nume=BRAD salbrut=2000 sunu=10 strei=210");
    declare(march);
    run(Unemployment, march);
    run(Pensions, march);

    openOrdinaryCompany(office, march);
    archive(march, "nume=STRAIN salbrut=9000 sunu=45");
    run(Unemployment, march);
    EXPECT_EQ(stored<Cap2>("tcad tcid"), Texts{"0 45"});
    run(Pensions, march);

    office.schimbaDir(first);
    user.edits = {nullptr, [](const Browse& grid) {
                      typeInto(grid, 0, "rec", "s");
                      typeInto(grid, 1, "rec", "C");
                  }};
    run(Unemployment, march, {Yes, Yes});
    // Answering No to the rebuild keeps what the run before stored, so the checks below also show
    // that the rectification lasts.
    run(Unemployment, march, {No});
    // The small s typed is stored as a capital and empties the base of ALBU; BRAD, marked C, has
    // no row. The summary still stands for both persons, 5 + 10 = 15 lei.
    EXPECT_EQ(stored<Cap1>("nume rec bc"), Texts{"ALBU ION S 0"});
    EXPECT_EQ(stored<Cap2>("rec na tcid tcad"), Texts{"M 2 15 15"});

    user.edits = {nullptr, [](const Browse& grid) { grid.remove(0); },
                  [](const Browse& grid) { typeInto(grid, 0, "cfant", 18); }};
    run(Unemployment, march, {Yes, Yes});
    // With ALBU's row removed and the former code typed into the summary, its mark is C instead of
    // M.
    EXPECT_EQ(stored<Cap2>("rec cfant"), Texts{"C 18"});

    user.edits = {[](const Browse& grid) { typeInto(grid, 1, "tipr", "m"); }};
    run(Pensions, march, {Yes, No});
    // The annex keeps the changed person alone and fills in the earlier name by itself, whereas
    // the summary below still totals both, 105 + 210 = 315.
    EXPECT_EQ(stored<Anexa>("nume tipr numeant tipd"), Texts{"BRAD ION M BRAD ION R"});
    EXPECT_EQ(stored<AnexaTotal>("tipd cass"), Texts{"R 315"});
}

// The company's data hold from the month in which they were changed: a month calculated before the
// change is declared with the company of its time, the latest month with the company of today.
TEST_F(LabourLists, AMonthIsDeclaredWithTheCompanyOfItsTime)
{
    const Month march = {2009, 3}, april = {2009, 4};
    ASSERT_NO_FATAL_FAILURE(calculateWithOneEmployee({march, april}));
    // Changed after both months were calculated, so March can have the old street and code only
    // from what its calculation kept.
    Firma firma = office.firma();
    firma.strada = "PACII";
    firma.bloc = "A1";
    firma.caennou = "4120";
    store(firma);
    for (const auto& [month, company] : {std::pair{march, "FABRICII 6201"}, {april, "PACII 4120"}}) {
        declare(month);
        run(Unemployment, month);
        run(Pensions, month);
        EXPECT_EQ(stored<AnexaTotal>("a_str codcaen"), Texts{company});
    }
    // Both rows are read once more after April's run, which must not have touched March's.
    EXPECT_EQ(stored<Cap2>("luna str caen"), (Texts{"3 FABRICII 6201", "4 PACII 4120"}));
    EXPECT_EQ(db().first<Cap2>(where("luna = 3"))->bl, "") << "the month's address is whole without a block";

    run(Unemployment, march, {Yes, No});
    EXPECT_EQ(db().first<Cap2>(where("luna = 3"))->str, "FABRICII") << "rebuilt, still its own";

    // A correction made while the month is worked on again reaches the month, beside what it kept.
    workIn(march);
    start();
    choose("Intretinere/1. Actualizare date firma");
    type("strada", "UNIRII");
    press("Iesire");
    run(Unemployment, march, {Yes, No});
    // The street follows the correction, but the code remains 6201: what was changed earlier,
    // while April was the latest month, does not come along.
    EXPECT_EQ(figures(*db().first<Cap2>(where("luna = 3")), "str caen"), "UNIRII 6201");
}

// What the latest month kept follows the company's data changed after its calculation, in the
// identity window and among the company's rates, up to the day it stops being the latest.
TEST_F(LabourLists, ACorrectionAfterTheLatestMonthsCalculationStaysItsOwn)
{
    const Month march = {2009, 3}, april = {2009, 4};
    ASSERT_NO_FATAL_FAILURE(calculateWithOneEmployee({march}));
    // Makes sure that the calculation kept a copy of the company; without one the corrections
    // below would have nothing to bring up to date.
    ASSERT_TRUE(db().exists<FirmaLuna>(inMonth(march)));
    start();
    choose("Intretinere/1. Actualizare date firma");
    type("strada", "UNIRII");
    press("Iesire");
    choose("Intretinere/e. Setari");
    type("carti", "0.75");
    press("Iesire");

    workIn(april);
    ASSERT_TRUE(calculateMonth(office, user));
    // April's calculation ends March's time as the latest month, so the next check reads what
    // March kept and not the company of today.
    ASSERT_FALSE(isCompanysLatestMonth(db(), office, march));
    EXPECT_EQ(figures(companyOfMonth(office, march), "strada pr_comis"), "UNIRII 0.75");
    declare(march);
    run(Pensions, march);
    EXPECT_EQ(stored<AnexaTotal>("a_str"), Texts{"UNIRII"});
}

// Months calculated by an earlier version kept no company: the first change since reaches none of
// them but the latest.
TEST_F(LabourLists, AChangeLeavesTheMonthsThatKeptNothingAsTheyWere)
{
    const Month march = {2009, 3}, april = {2009, 4};
    ASSERT_NO_FATAL_FAILURE(calculateWithOneEmployee({march, april}));
    {
        // Takes away what both calculations kept. Without the commit the erasure would be undone
        // when the transaction ends, and the test would repeat the ordinary case.
        Transaction tx(db());
        tx.erase<FirmaLuna>(Query());
        tx.commit();
    }
    start();
    choose("Intretinere/1. Actualizare date firma");
    type("strada", "UNIRII");
    press("Iesire");
    // March has no kept row left when the window opens, so the change itself has to leave the old
    // street with it.
    for (const auto& [month, street] : {std::pair{march, "FABRICII"}, {april, "UNIRII"}}) {
        declare(month);
        run(Pensions, month);
        EXPECT_EQ(stored<AnexaTotal>("a_str"), Texts{street}) << month.month;
    }
}

// Fails the list at two points, in the summary grid and at the export, and checks that the earlier
// declaration stays and the request is not marked as done.
TEST_F(LabourLists, AFailedStepLeavesTheStoredDeclaration)
{
    const Month march = {2009, 3};
    archive(march, "salbrut=1000 sunu=5");
    // With dirdecl set the file is expected in the company's folder itself, with no folder of the
    // month between.
    office.dirdecl = true;
    run(Unemployment, march);
    EXPECT_TRUE(isFile(exportFolder() / "cap1.dbf"));

    // A second contract makes the outcome visible: a rebuild that got through would store two Cap1
    // rows, so a count of 1 means that the first declaration is still there.
    archive(march, "salbrut=1000 sunu=5");
    user.printouts.clear();
    user.edits = {nullptr, [](const Browse&) { throw Busy(); }};
    run(Unemployment, march, {Yes, No});
    EXPECT_EQ(user.messages.back(), "Eroare");
    EXPECT_EQ(db().count<Cap1>(), 1);
    EXPECT_TRUE(user.printouts.empty());
    EXPECT_TRUE(request.copy);

    // A folder that does not exist makes the export fail, and copy must stay true here too.
    office.dirdisc += "/missing";
    run(Pensions, march);
    EXPECT_TRUE(request.copy);
}

// Contracts are joined by cnp, and the answers choose which kind of insured the annex holds. Once
// an annex is stored, a question about rectifying it comes first: the first run needs two answers,
// the third needs three.
TEST_F(LabourLists, AnnexMergesThePersonsContracts)
{
    const Month october = {2010, 10};
    const std::string partTime = "norma=F tcimp1=4 oel=40 salbrut=500 strei=53 ";
    archive(october, partTime + "cnp=1 gr=2");
    archive(october, partTime + "cnp=1 gr=2");
    archive(october, partTime + "cnp=2 data_ang=18/10/2010");
    archive(october, "cnp=2 oel=120 salbrut=900 data_ang=11/10/2010");
    archive(october, "cnp=3 oel=0");
    archive(october, "cnp=3 san= salbrut=700");
    archive(october, "cnp= salbrut=1 zilegpn=7 oel=112");
    archive(october, "cnp= salbrut=2");
    archive(october, "cm=PS tipcps=2 salbrut=20000 strei=964");
    const std::string fields = "cnp cm cv pe nn dd tv casat";

    run(Pensions, october, {No, No});
    // Person 1 adds up two part-time contracts to 1000 and 106. Person 2 joins a part-time and a
    // full-time one, 500 + 900 = 1400. The two contracts without a cnp stay apart, although both
    // are listed as 0, because an empty code identifies nobody.
    EXPECT_EQ(stored<Anexa>(fields), (Texts{"1 0 4 0 0 10 1000 106", "2 1 0 0 21 0 1400 53",
                                            "3 0 0 8 21 0 700 0", "0 1 0 0 14 0 1 0", "0 1 0 0 21 0 2 0"}));
    EXPECT_EQ(stored<AnexaTotal>("rj nrm nrf datorat dczz a_jud"), Texts{"J12 4.1400 1 0 0 012"});

    run(Pensions, october, {No, Yes});
    // The annex of the 7 days replaces the one before. Its average number is 7 / 21 = 0.3333, and
    // a star takes the place of the letter in rj.
    EXPECT_EQ(stored<Anexa>(fields), Texts{"0 5 0 0 7 0 200 0"});
    EXPECT_EQ(stored<AnexaTotal>("rj nrm fs"), Texts{"*12 0.3333 200"});
    run(Pensions, october, {No, No, Yes});
    EXPECT_EQ(stored<Anexa>("cm nn tv casat"), Texts{"7 21 9180 964"});
    run(Pensions, october, {Yes, Yes});
    // Yes to the first question makes the annex a rectification, shown by R in tipd.
    EXPECT_EQ(stored<AnexaTotal>("rj tipd fs"), Texts{"$12 R 0"});
}

TEST_F(LabourLists, AnnexOf2005CarriesTheSickPay)
{
    const Month october = {2005, 10};
    archive(october, "gr=1 salbrut=2000 sumacm10=100 sumacmcas=300 banimat=600 zcmfp=2 zcmcas=5 oel=112");
    store(Detsalcas{.coda = 1, .luna = 10, .an = 2005, .sumadeces = 600, .pp_boala = 3});
    store(Datesup{.firma = office.soc,
                  .an = 2005,
                  .luna = 10,
                  .datorat = 1,
                  .nrppb = 7,
                  .nrppit = 2,
                  .sumait = 3,
                  .casancm = 99});
    declare(october);
    run(Pensions, october);
    // The 112 hours give 14 days in ss, and 100 + 300 of sick pay give castot 400.
    EXPECT_EQ(stored<Anexa>("ss pp pps ppbass tt tvs castot bass"), Texts{"14 4 3 5 21 1000 400 300"});
    // 7 and 2 days on twice 310 lei at 6.5 % make 13 and 4 lei.
    EXPECT_EQ(stored<AnexaTotal>("casan bass cass145 casan_cm casvir tpp tppa pcambp caambp fambpv"),
              Texts{"320 900 13 0 -593 7 2 1.0000 10 3"});
}

// What was typed into the grids would be lost by a rebuild that Enter had chosen.
TEST_F(LabourLists, EnterOnRebuildingKeepsWhatWasTyped)
{
    // The first Esc below leaves the grid of the insured, the second that of the subsidies; the
    // two printouts they bring are taken away before the window is used again.
    typeHoursOfMarch2009();
    key("Esc");
    key("Esc");
    printout();
    printout();

    press("Corect");
    // The question must really be in front, since Return would otherwise go to another window and
    // prove nothing about the default answer.
    ASSERT_EQ(front(), "form_mesaj");
    EXPECT_EQ(shown("lblMesaj"), "Refaceti declaratia ?");
    key("Return");
    // 22 working days of 8 hours in March 2009, 160 of them worked as typed, 5 lei of contribution.
    EXPECT_TRUE(has(printout(), "176 160 0 1.000 5"));
    printout();
}

// Goes through both declarations in the window itself, from the typed hours to a row added to the
// annex.
TEST_F(LabourLists, TheGridsAreWorkedByKeyboard)
{
    typeHoursOfMarch2009();
    screenshot("wert_asigurati");
    key("Esc");
    screenshot("wert_subventii");
    key("Esc");
    EXPECT_TRUE(has(printout(), "176 160 0 1.000 5"));
    printout();

    press("Anexe CAS");
    press("Corect");
    // The annex already exists from the run in typeHoursOfMarch2009. Yes makes this one a
    // rectification, which the last printout has to say.
    answer("Da");
    answer("Nu");
    press("Sterge");
    press("Adauga");
    typeCell("grid", 0, 0, "NOU VENIT");
    typeCell("grid", 0, 1, "1800101120011");
    screenshot("wert_anexa");
    typeCell("grid", 0, 21, "a");
    key("Esc");
    EXPECT_TRUE(has(printout(), "NOU VENIT 1800101120011"));
    EXPECT_TRUE(has(printout(), "Declaratie rectificativa"));
}

} // namespace
} // namespace brv::test
