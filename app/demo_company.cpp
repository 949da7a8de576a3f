/*
 * Builds a demonstration company with a believable history. It founds the company with its staff
 * and relatives, then enters, calculates and closes six months, and at last enters the given month
 * without calculating it. What happens to whom depends on the person's code and the month, with no
 * chance involved, so the same month gives the same company again. The steps share the office,
 * whose working month moves on with each round, and hand their results over through committed
 * transactions.
 */
#include "app/demo_company.h"

#include "app/calculation.h"
#include "app/ordinary_company.h"
#include "app/unattended.h"
#include "frame/companies.h"
#include "payroll/archive/closing.h"
#include "payroll/dependants.h"
#include "payroll/month/advances.h"
#include "payroll/month/full_month.h"
#include "payroll/month/opening.h"
#include "personnel/cnp.h"
#include "platform/iban.h"
#include "platform/text.h"
#include "tables/contpers.h"

namespace brv {
namespace {

// The values are the workplace codes stored in the database, and contracts refer to them.
enum Workplace { Offices = 1, Workshop, Sales };

/// The codes of those to whom something happens.
enum Who {
    Director = 1,
    Accountant,
    Engineer,
    Foreman,
    Joiner,
    SecondJoiner,
    Setter,
    Labourer,
    Storekeeper,
    Driver,
    Agent,
    Cleaner
};

// The values serve as the first digit of the personal code for births before 2000.
enum Sex { Man = 1, Woman };

struct Person {
    const char* nume;
    const char* prenume;
    Sex sex;
    Date born;
};

struct Employee {
    Who coda;
    Person person;
    const char* functia;
    const char* codcor;
    int isced;
    Workplace locm;
    int retrib;
    Date hired;
    const char* street;
};

std::vector<Employee> staff()
{
    return {
        {Director,
         {"MURESAN", "VASILE", Man, {1971, 4, 18}},
         "DIRECTOR GENERAL",
         "112011",
         7,
         Offices,
         14000,
         {2009, 3, 2},
         "PLOPILOR"},
        {Accountant,
         {"POP", "ELENA", Woman, {1978, 9, 3}},
         "CONTABIL SEF",
         "121120",
         6,
         Offices,
         9500,
         {2011, 6, 1},
         "HOREA"},
        {Engineer,
         {"KOVACS", "ANDREA", Woman, {1990, 1, 27}},
         "INGINER",
         "214401",
         7,
         Offices,
         8800,
         {2018, 10, 1},
         "DONATH"},
        {Foreman,
         {"RUSU", "GHEORGHE", Man, {1968, 11, 9}},
         "TAMPLAR SEF DE ECHIPA",
         "752201",
         3,
         Workshop,
         6900,
         {2009, 3, 2},
         "FABRICII"},
        {Joiner,
         {"MOLDOVAN", "CALIN", Man, {1985, 6, 14}},
         "TAMPLAR",
         "752201",
         3,
         Workshop,
         5800,
         {2014, 2, 3},
         "BUCEGI"},
        {SecondJoiner,
         {"SUCIU", "DARIUS", Man, {1994, 12, 2}},
         "TAMPLAR",
         "752201",
         3,
         Workshop,
         5400,
         {2020, 9, 1},
         "MEHEDINTI"},
        {Setter,
         {"OLTEAN", "MIHAI", Man, {1982, 3, 22}},
         "REGLOR MASINI-UNELTE",
         "722307",
         4,
         Workshop,
         6200,
         {2016, 5, 2},
         "PARANG"},
        {Labourer,
         {"LUCACI", "IONUT", Man, {1997, 7, 30}},
         "MUNCITOR NECALIFICAT",
         "932906",
         2,
         Workshop,
         4700,
         {2023, 4, 3},
         "OASULUI"},
        {Storekeeper,
         {"CRISAN", "MARIANA", Woman, {1975, 2, 11}},
         "GESTIONAR DEPOZIT",
         "432101",
         3,
         Workshop,
         5200,
         {2012, 8, 1},
         "DUNARII"},
        {Driver,
         {"BOTA", "SORIN", Man, {1980, 10, 5}},
         "SOFER",
         "832201",
         3,
         Sales,
         5100,
         {2019, 1, 7},
         "GORUNULUI"},
        {Agent,
         {"DRAGOMIR", "IOANA", Woman, {1992, 5, 16}},
         "AGENT DE VANZARI",
         "332203",
         6,
         Sales,
         6500,
         {2021, 11, 1},
         "PASTEUR"},
        {Cleaner,
         {"TOMA", "VIORICA", Woman, {1970, 8, 24}},
         "FEMEIE DE SERVICIU",
         "911201",
         2,
         Offices,
         2400,
         {2022, 2, 1},
         "LALELELOR"},
    };
}

struct Relative {
    Who coda;
    int fel;
    Person person;
};

std::vector<Relative> relatives()
{
    constexpr int spouse = 1, child = 2;
    return {{Joiner, child, {"MOLDOVAN", "TUDOR", Man, {2013, 4, 8}}},
            {Joiner, child, {"MOLDOVAN", "ILINCA", Woman, {2017, 9, 19}}},
            {SecondJoiner, spouse, {"SUCIU", "ALEXANDRA", Woman, {1996, 3, 12}}},
            {Driver, child, {"BOTA", "MATEI", Man, {2015, 1, 23}}}};
}

// Twelve digits and a check digit: sex and century, birth date as yymmdd, 12, and 900 plus the day
// of birth. A man born on 18 April 1971 gets 1, 710418, 12, 918; a woman born on 19 September 2017
// gets 2 + 4 = 6, then 170919, 12, 919. Two people of the same sex and birth date would share a
// code, so the lists must not hold such a pair.
std::string personalCode(const Person& person)
{
    const int first = person.sex + (person.born.year() < 2000 ? 0 : 4);
    const std::string digits =
        cat(first, cat(person.born.yyyymmdd()).substr(2), "12", 900 + person.born.day());
    return cat(digits, cnpCheckDigit(digits));
}

Sal contractOf(const Employee& employee, Month firstMonth)
{
    // The ordinary contract fills what is not set below; its generated name and personal code are
    // replaced.
    Sal row = ordinaryContract(employee.coda);
    row.nume = employee.person.nume;
    row.prenume = employee.person.prenume;
    row.cnp = personalCode(employee.person);
    row.datan = employee.person.born;
    row.tipid = "CI";
    row.sbi = "CJ";
    row.nrbi = cat(row.datan.yyyymmdd()).substr(2);
    row.judet = "CLUJ";
    row.localitate = "CLUJ-NAPOCA";
    row.rural = 2;
    row.strada = employee.street;
    row.nr = cat(row.datan.day());
    row.functia = employee.functia;
    row.codcor = employee.codcor;
    row.isced = employee.isced;
    row.locm = employee.locm;
    row.retrib = employee.retrib;
    // Shown in an earlier year, the company has employed its staff from its first month.
    row.data_ang = std::min(employee.hired, firstMonth.first());
    // Keeps the year from the staff list even where the hiring date above was moved back.
    row.p_contract = cat(row.coda, "/", employee.hired.year());
    row.minrealiz = 21;
    row.vech = employee.locm == Workshop && employee.hired.year() < 2015 ? 10 : 0;
    if (employee.coda == Cleaner) {
        // The one part-time contract: four hours a day, by which the meal tickets are later
        // divided.
        row.norma = false;
        row.tcimp1 = 4;
    }
    return row;
}

/// An invented account at Banca Transilvania, with the check digits of an IBAN, so that every bank
/// window has somebody to pay.
std::string accountOf(int coda)
{
    // The ten letters and the code padded to ten digits make the 20 characters that follow country
    // and check digits in a Romanian IBAN of 24. The padded code keeps the accounts apart.
    return ibanOf("RO", cat("BTRLRONCRT", zeroFata(coda, 10)));
}

void foundCompany(Office& office, Month firstMonth)
{
    renameCompany(office, office.soc, "TAMPLARIA DEMO SRL");
    office.logon = false;
    office.valtic = 40;
    // This commits a transaction of its own, so it comes before the one below is opened.
    storeSettings(office);

    Transaction tx(office.db());
    tx.set<Firma>({{"den", "SC TAMPLARIA DEMO SRL"},
                   {"den2", "TAMPLARIA DEMO"},
                   {"caennou", "1623"},
                   {"contab", "MURESAN VASILE"},
                   {"econ", "POP ELENA"},
                   {"intocm", "POP ELENA"},
                   {"func3", "CONTABIL SEF"}});
    // Removes the workplace that came with the ordinary company, so that only the three below
    // remain.
    tx.erase<Locm>({});
    for (const auto& [code, name] :
         {std::pair(Offices, "BIROURI"), {Workshop, "ATELIER"}, {Sales, "VANZARI"}}) {
        Locm workplace = ordinaryWorkplace(code, office.zilel);
        workplace.denloc = name;
        workplace.fel_loc = code == Workshop ? "M" : "T";
        tx.insert(workplace);
    }
    for (const Employee& employee : staff()) {
        tx.insert(contractOf(employee, firstMonth));
        tx.insert(Contpers{.coda = employee.coda, .cont = accountOf(employee.coda)});
    }
    // The number is the count of the person's relatives stored so far plus one. The count sees the
    // inserts of this transaction, so the joiner's two children get 1 and 2.
    for (const auto& [coda, fel, person] : relatives())
        tx.insert(Sal2{.coda = coda,
                       .codp = tx.count<Sal2>(Query().is("coda", int(coda))) + 1,
                       .nume = person.nume,
                       .prenume = person.prenume,
                       .cnp = personalCode(person),
                       .fel = fel,
                       .datai = {2021, 1, 1}});
    tx.commit();
}

// Moves on by one each month and differs from person to person, which spreads the events over
// staff and year. Twelve is divisible by 3, 4 and 6, so the cycles built on it run on evenly from
// December to January.
int turnOf(const Office& office, const Sal& row)
{
    return office.month.month + row.coda;
}

/// What keeps somebody from work is entered first, as the help tells, so that the automatic
/// timesheet leaves its days out of the hours worked.
void enterAbsences(Transaction& tx, const Office& office, Sal& row, bool isLatest)
{
    // Comes round every sixth month: in March the engineer, code 3, has turn 6 and gets the five
    // days. The storekeeper is left out because of the illness below, and the part-time cleaner
    // through norma.
    if (turnOf(office, row) % 6 == 0 && row.norma && row.coda != Storekeeper)
        row.zco = 5;
    // Adding 7 and 22 to the first of the month gives the 8th to the 23rd.
    if (row.coda == Storekeeper && isLatest)
        fallIll(office, tx, row, office.month.first() + 7, office.month.first() + 22);
    // A short illness too, which from August 2025 pays less than a long one.
    if (row.coda == Engineer && isLatest)
        fallIll(office, tx, row, office.month.first() + 1, office.month.first() + 5);
}

/// The rest is typed after it: a meal ticket for each day worked, and overtime twice, among the
/// hours worked, which pay the hour itself, and apart, which pays its bonus.
void enterExceptions(const Office& office, Sal& row)
{
    const int turn = turnOf(office, row);
    // Taken before overtime is added to the hours, which would otherwise raise the number of
    // tickets. 160 hours at 8 a day give 20 tickets, and 80 hours at 4 a day give 20 as well.
    row.nrtic = row.oel / (row.norma ? 8 : Number(row.tcimp1));
    row.sumatic = row.nrtic * office.valtic;
    if (row.coda == Joiner || row.coda == Setter) {
        // Gives 4, 8 or 12 hours. In March the joiner, code 5, has turn 8, and 8 % 3 = 2 gives 4 +
        // 2 * 4 = 12.
        row.osup100 = 4 + turn % 3 * 4;
        row.oel += row.osup100;
    }
    // Varies from 600 to 1350 in steps of 250.
    if (row.coda == Agent)
        row.premii = 600 + turn % 4 * 250;
    if (row.coda == Driver)
        row.rate = 350;
}

// Enters a month without calculating it. The order matters: the month is opened first, absences
// are stored before the timesheet that must leave them out, and tickets and overtime come last
// because they build on the hours it fills in.
void enterMonth(Office& office, Dialogue& user, Month month, bool isLatest)
{
    moveTo(office, month);
    descl(office, user, certificateSum());
    {
        // The block ends this transaction before the timesheet starts, which works from the stored
        // contracts.
        Transaction tx(office.db());
        for (Sal& row : tx.select<Sal>()) {
            enterAbsences(tx, office, row, isLatest);
            tx.update(row);
        }
        tx.commit();
    }
    pontAuto(office, user);
    recalcul(office, user);
    computeAdvances(office, user, {.percent = 25, .step = 10});

    Transaction tx(office.db());
    for (Sal& row : tx.select<Sal>()) {
        enterExceptions(office, row);
        tx.update(row);
    }
    tx.commit();
}

} // namespace

void openDemoCompany(Office& office, Month month)
{
    Unattended user;
    openOrdinaryCompany(office, month);
    // The first month is passed on so that nobody is hired after the history begins.
    foundCompany(office, month - 6);
    // For March 2025 this runs from September 2024 to February 2025. Each month is closed before
    // the next is opened, and the illnesses are kept for the last, open month.
    for (Month earlier = month - 6; earlier < month; earlier = earlier + 1) {
        enterMonth(office, user, earlier, false);
        calculateMonth(office, user);
        closeMonth(office, earlier);
    }
    enterMonth(office, user, month, true);
}

} // namespace brv
