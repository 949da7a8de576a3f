/*
 * Makes valid, ordinary data for whatever a caller does not care to specify: an installation, a
 * company, workplaces, contracts, personal codes and a sick leave. A fresh installation must be
 * opened first, then a company added to it, since the other functions that store something work on
 * the current company and month of the office. The builders of workplaces and contracts only
 * return records, which the caller may alter before storing them.
 */
#include "app/ordinary_company.h"

#include "app/unattended.h"
#include "d112/entries/entries.h"
#include "frame/companies.h"
#include "frame/national_lists.h"
#include "inputs/medical/certificates.h"
#include "inputs/medical/indemnity_codes.h"
#include "payroll/calculation/certificates.h"
#include "personnel/cnp.h"
#include "platform/text.h"
#include "tables/calendar.h"
#include "tables/d112/workings.h"
#include "tables/d112_inputs.h"

namespace brv {
namespace {

// The county code, which serves the company's address, the contracts and the personal codes.
constexpr int cluj = 12;

Firma identified(Firma firma)
{
    firma.den2 = "EXEMPLU";
    firma.prefix = firma.sufix = 1;
    firma.codfisc = "12345674";
    firma.nrreg = "J12/345/2000";
    firma.banca = "BANCA EXEMPLU";
    firma.cont = "RO49AAAA1B31007593840000";
    firma.ziplata = 10;
    firma.localitate = "CLUJ-NAPOCA";
    firma.codjud = cluj;
    firma.judet = "CLUJ";
    firma.casa_san = "CJ";
    firma.strada = "FABRICII";
    firma.nr = "1";
    firma.telefon = "0264000000";
    firma.caennou = "6201";
    firma.contab = "POPESCU ION";
    firma.func = "ADMINISTRATOR";
    firma.econ = "IONESCU MARIA";
    firma.func2 = "CONTABIL SEF";
    firma.intocm = "MARIN ANA";
    firma.func3 = "INSPECTOR SALARIZARE";
    return firma;
}

} // namespace

void openFreshInstallation(Office& office, const Path& folder)
{
    // Checked before the office is opened on the folder, so that a refused folder is left as it
    // was.
    if (isFolder(folder / "firme"))
        throw Error(folder.string() + " already holds an installation");
    office.open(absolute(folder));
    // The declarations before 2018 take their work-accident rate from the list of activities.
    Unattended nobody;
    loadNationalLists(office.db(), nobody);
}

void openOrdinaryCompany(Office& office, Month month)
{
    office.enterMonth(month);
    // As a user's company starts, with the program-wide overtime rates and the employer's
    // obligations; a case may owe any other of them too.
    office.schimbaDir(addCompany(office, "EXEMPLU SRL"));
    // Unlike a user's, it starts with every switch off, that of the inverse calculation too.
    Soc company = office.company();
    office.inv = 0;
    office.storeInto(company);

    Transaction tx(office.db());
    tx.update(company);
    tx.update(identified(office.firma()));
    // The codes that the company already owes are read first, so that only the missing obligations
    // are added and none is entered twice.
    const std::set<int> owed = d112::fiscalVector(tx);
    for (const D112c& obligation : tx.select<D112c>())
        if (!owed.contains(obligation.cod))
            tx.insert(Vector{.cod = obligation.cod});
    tx.commit();
}

void moveTo(Office& office, Month month)
{
    // The month is entered first because the working days stored below are read from the office.
    office.enterMonth(month);
    Transaction tx(office.db());
    tx.set<Soc>({{"an", month.year}, {"luna", month.month}}, where("cod = ?", office.soc));
    tx.set<Locm>({{"zile", office.zilel}});
    tx.commit();
}

void storeSettings(const Office& office)
{
    Transaction tx(office.db());
    Soc company = office.company();
    office.storeInto(company);
    tx.update(company);
    tx.commit();
    // The company's row is already committed when the settings are saved, so a refusal here does
    // not undo it. If the program's settings fail, those of the company are not tried.
    if (!office.salvvar(office.programKeys()) || !office.salvvar(office.companyKeys(), office.soc))
        throw Refusal(settingsNotSaved);
}

Locm ordinaryWorkplace(int locm, int workingDays)
{
    return {.locm = locm,
            .denloc = cat("SECTIA ", locm),
            .zile = workingDays,
            .ore = 8,
            .tip = "CM",
            .fel_loc = "T",
            .fel_calc = "D"};
}

Sal ordinaryContract(int coda)
{
    Sal row = newContract();
    row.coda = row.marca = coda;
    // Zero padding keeps names in the order of their codes: 7 gives ANGAJAT000007.
    row.nume = "ANGAJAT" + zeroFata(coda, 6);
    row.prenume = "ION";
    row.cnp = ordinaryCnp(coda);
    row.functia = "ECONOMIST";
    row.locm = 1;
    row.imp_co = cluj;
    row.coef = 1;
    row.data_ang = {2000, 1, 3};
    return row;
}

// The steps build on each other: who issues the certificate and its percentage are settled first,
// then the base, and only the finished certificate is stored. The contract is changed in memory
// alone, its totals coming from this certificate.
void fallIll(const Office& office, Transaction& tx, Sal& contract, Date first, Date last)
{
    const Month month = office.month;
    const Calendar calendar(tx);
    Concmed certificate{.cod = tx.largest(Concmed::table(), "cod").toInt() + 1,
                        .coda = contract.coda,
                        .luna = month.serial(),
                        .data = first,
                        .data2 = first,
                        .data3 = last,
                        .serie = "CCMAT",
                        .numar = zeroFata(contract.coda, 7),
                        .tip = medical::ordinaryIllnessIn(month),
                        .loc = medical::FamilyDoctor,
                        .cod_urg1 = "512"};
    // A longer leave than a family doctor may grant comes from a specialist.
    if (medical::beyondFamilyDoctor(certificate))
        certificate.loc = medical::Clinic;
    certificate.procent = medical::percentOf(medical::indemnityCodes(tx, month), certificate.tip);
    medical::IncomeBase base = medical::incomeBase(office, contract.coda, contract.cnp);
    // No days in the base means that the archive offers no income to count. A wage of 5200 then
    // stands for 31200 over the working days of the six months before this one, for March 2025
    // those from 1 September to 28 February.
    if (!base.zile) {
        base.baza = contract.retrib * 6;
        base.zile = calendar.zileLucru((month - 6).first(), (month - 1).last());
        base.medie = medical::medie(base.baza, base.zile, month);
    }
    medical::takeBase(certificate, base);
    medical::Settlement(calendar, month, {}).startChanged(certificate);
    tx.insert(certificate);

    medical::totalsOf({certificate}, medical::codeTableOf(month)).writeInto(contract);
    constexpr int fullDay = 8;
    const int away = calculation::workingDaysAway({certificate}, month, calendar).covered;
    // With 160 hours and 12 working days away, 160 - 96 = 64 remain. The floor of zero covers a
    // contract whose hours are not filled in yet.
    contract.oel = max(contract.oel - away * fullDay, 0);
}

// Each birth date serves 999 numbers, and then the next day begins. Number 0 gives 1, 700101, 12,
// 001; number 998 ends that day with 999; number 999 starts 2 January 1970 with 001 again. The
// number must not be negative, or the serial would leave its range of 1 to 999.
std::string ordinaryCnp(int number)
{
    const Date born = Date(1970, 1, 1) + number / 999;
    const std::string digits = cat("1", cat(born.yyyymmdd()).substr(2), cluj, zeroFata(number % 999 + 1, 3));
    return cat(digits, cnpCheckDigit(digits));
}

} // namespace brv
